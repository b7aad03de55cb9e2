/*
 * Carries out what the steps ask of the workshop. Shape, pattern and metal go to the drum that
 * SetTarget chose, and without a drum those setters do nothing. Views go to the orbit camera, and
 * props are made from their templates when first needed. A screen capture runs through a second
 * camera, whose picture comes back to OnCaptureComplete and goes on to the listeners of
 * ScreenCaptureComplete.
 */
#include "app/drum/workshop/EditDrumController.h"

#include "app/drum/model/DrumController.h"
#include "app/drum/workshop/Handles.h"
#include "app/ui/camera/FreeLookCam.h"
#include "app/ui/camera/ScreenCaptureCamera.h"
#include "app/ui/widgets/ImageAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace GM {

using namespace Engine;

void EditDrumController::PatternSelection::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("isOn", isOn);
    fields("topM", topM);
    fields("bodyM", bodyM);
}

void EditDrumController::DeclareFields(Base::Fields& fields) {
    fields("imageBG", m_ImageBG);
    fields("m_ScreenCaptureCam", m_ScreenCaptureCam);
    fields("m_ShareCaptureManager", m_ShareCaptureManager);
    fields("m_ExperienceHitPanel", m_ExperienceHitPanel);
    // For a prop only the template is a field. Its object stays empty until Need makes it.
    fields("sizeSettingPanelTemplate", m_Handles.source);
    fields("circleWSPanelTemplate", m_Circle.source);
    fields("circleColliderTemplate", m_CircleCollider.source);
    fields("capsuleColliderTemplate", m_CapsuleCollider.source);
    fields("hammerTemplate", m_Hammer.source);
    fields("m_DrumStandTemplate", m_DrumStand.source);
    fields("polishTemplate", m_Polish.source);
    fields("m_SmeltingFurnace", m_SmeltingFurnace.source);
    fields("m_PouringFurnace", m_PouringFurnace.source);
    fields("m_PouringSpoon", m_PouringSpoon.source);
    fields("m_PouringDrum", m_PouringDrum.source);
    fields("m_StampTemplate", m_Stamp.source);
    fields("fx_HammerTemplate", m_HammerEffect);
    fields("fx_PolishTemplate", m_PolishEffect);
    fields("mat_BlendInner", m_BlendInner);
    fields("patternSelections", m_PatternSelections);
    fields("materialColors", m_MaterialColors);
    fields("m_topRadiusLimit", m_topRadiusLimit);
}

void EditDrumController::OnCreate() {
    // Both are checked at creation, so that a scene without them fails here and not in the middle
    // of a step.
    if (!m_CircleCollider.source) {
        throw Base::Error("未赋值圆饼碰撞预制体!");
    }
    if (!m_ScreenCaptureCam) {
        throw Base::Error("未赋值截屏相机!");
    }
    m_ScreenCaptureCam->CaptureComplete.Add(this, &EditDrumController::OnCaptureComplete);
    m_FreeLookCam = Scenes::FindComponent<FreeLookCam>();
    m_Drum = Scenes::FindComponent<DrumController>();
    // Remembered for OnStart, which sets up only a drum that was in the scene from the beginning,
    // and not one that SetTarget brought in between.
    m_HadDrumAtCreation = m_Drum != nullptr;
    if (m_ImageBG) {
        m_ImageBG->GetOrAdd<ImageAnimation>();
    }
}

void EditDrumController::OnStart() {
    if (m_HadDrumAtCreation && m_Drum) {
        SetTarget(&m_Drum->Owner());
        // With no patterns there is no front element to mark, and SetDrumPattern(0) then fails its
        // range check and changes nothing.
        if (!m_PatternSelections.empty()) {
            m_PatternSelections.front().isOn = true;
        }
        SetDrumPattern(0);
    }
}

void EditDrumController::OnFrame() {
    TrackHandles();
    if (m_IsExperienceHit) {
        HitStep();
    }
    // FollowPointer is asked only while the spoon is under control, and metal pours only in frames
    // for which it returns true.
    if (m_IsCtrlPouringSpoon && FollowPointer(m_PouringSpoon.object)) {
        Pouring();
    }
}

// Makes the prop under this object at the first call and returns the same one afterwards. A
// template that is not set throws, with the path of this object in the message.
SceneObject& EditDrumController::Need(Prop& prop) {
    if (!prop.object) {
        if (!prop.source) {
            throw Base::Error(Owner().Path() + ": a template that this step needs is not set");
        }
        prop.object = Instantiate(*prop.source, &Owner());
    }
    return *prop.object;
}

void EditDrumController::Prop::Show(bool shown) const {
    // A prop that has not been made yet is left alone, so hiding one never creates it.
    if (object) {
        object->SetActive(shown);
    }
}

void EditDrumController::Prop::Remove() const {
    DestroyImmediate(object.Get());
}

void EditDrumController::SetTarget(SceneObject* target) {
    // A null target clears the drum, and the setters below then do nothing until another is set.
    // The camera is given the same target.
    m_Drum = target != nullptr ? target->Get<DrumController>() : nullptr;
    m_FreeLookCam->SetTarget(target);
}

void EditDrumController::SetDrumTopSize(float size) {
    if (m_Drum) {
        // Sizes run from -1 to 1, so 1.4 is taken as 1. Body and foot have the same range.
        m_Drum->SetTopSize(std::clamp(size, -1.0F, 1.0F));
    }
}

void EditDrumController::SetDrumBodySize(float size) {
    if (m_Drum) {
        m_Drum->SetBodySize(std::clamp(size, -1.0F, 1.0F));
    }
}

void EditDrumController::SetDrumBottomSize(float size) {
    if (m_Drum) {
        m_Drum->SetBottomSize(std::clamp(size, -1.0F, 1.0F));
    }
}

void EditDrumController::SetDrumBodyThickness(float size) {
    if (m_Drum) {
        // Unlike the sizes, the thickness runs from 0 to 1, so -0.2 is taken as 0.
        m_Drum->SetBodyThickness(Clamp01(size));
    }
}

void EditDrumController::SetDrumPattern(int index) {
    // An index outside the list, such as -1 or the list's own length, leaves the drum's pattern as
    // it was.
    if (m_Drum && index >= 0 && index < std::ssize(m_PatternSelections)) {
        // The order is body, nothing, top, which is not the order of the fields in
        // PatternSelection.
        m_Drum->SetPattern({m_PatternSelections[index].bodyM, nullptr, m_PatternSelections[index].topM});
    }
}

void EditDrumController::SetDrumMaterial(int index) {
    if (m_Drum && index >= 0 && index < std::ssize(m_MaterialColors)) {
        m_Drum->SetMaterialColor(m_MaterialColors[index]);
    }
}

void EditDrumController::SetMaterialValue(float c, float t, float p) {
    if (m_Drum) {
        // `c`, `t` and `p` are the copper, tin and lead values, handed on without clamping.
        m_Drum->SetDrumCopperValue(c);
        m_Drum->SetDrumTinValue(t);
        m_Drum->SetDrumPlumbumValue(p);
    }
}

void EditDrumController::SetBlendInnerMat(Picture stamp) {
    if (m_Drum && m_BlendInner) {
        // The stamp goes into a copy, so that the material set in the scene keeps its own texture
        // and can serve for the next stamp.
        const auto material = m_BlendInner->Copy();
        material->SetTexture("_Text", std::move(stamp));
        material->SetFloat("_TextButton", 1);
        m_Drum->SetBlendMat(material);
    }
}

std::vector<Vec3> EditDrumController::GetTopCirclePointsPos(int num) const {
    std::vector<Vec3> points;
    if (m_Drum && m_Drum->topPoint_Center && m_Drum->topPoint_Left && m_Drum->topPoint_Right) {
        for (int i = 0; i < num; ++i) {
            // The division is between whole numbers: 7 points stand 51 degrees apart, the last at
            // 306, which leaves a gap of 54. With `num` at 0 the loop does not run, so nothing is
            // divided by zero.
            const int degrees = 360 / num * i; // Whole degrees apart, even if the last gap is then wider.
            const float angle = glm::radians(static_cast<float>(degrees));
            // The points lie level with the centre of the face, at four fifths of its radius, and
            // so inside the rim.
            points.push_back(m_Drum->topPoint_Center->Position() +
                             0.8F * m_Drum->TopRadius() * Vec3(std::cos(angle), 0, std::sin(angle)));
        }
    }
    return points;
}

std::vector<SceneObject*> EditDrumController::GetEarPointsPos(int num) const {
    // Without a drum the array holds four nulls, so the check below returns an empty list. A
    // single missing anchor does the same.
    const auto anchors = m_Drum ? m_Drum->EarAnchors() : std::array<SceneObject*, 4>{};
    if (std::ranges::count(anchors, nullptr) > 0) {
        return {};
    }
    // Four ears use all the anchors, and any other number gets the first two.
    return {anchors.begin(), anchors.begin() + (num == 4 ? 4 : 2)};
}

void EditDrumController::SetCameraView(float angleH, float angleV, float distance, Vec3 pivotLocalPos,
                                       std::optional<float> fieldOfView) {
    // Everything here is set at once, without a glide. An empty field of view goes back to the
    // scene's own.
    m_FreeLookCam->SetViewFOV(fieldOfView);
    m_FreeLookCam->SetLookHorAngle(angleH);
    m_FreeLookCam->SetLookVerAngle(angleV);
    m_FreeLookCam->SetLookDistance(distance);
    m_FreeLookCam->SetPivotPos(pivotLocalPos);
}

void EditDrumController::AddCameraMovementTask(float h, float v, float dis, Vec3 pivotLocalPos,
                                               const Base::Action& callback, std::optional<float> fieldOfView) {
    // The pivot jumps to its new place at once, and only the angles, the distance and the field of
    // view are left to the movement task.
    m_FreeLookCam->SetPivotPos(pivotLocalPos);
    m_FreeLookCam->AddMovementTask(h, v, dis, fieldOfView, callback);
}

void EditDrumController::SetCamZoomInOutRange(float max, float min) {
    m_FreeLookCam->SetZoomInOutRange(max, min);
}

void EditDrumController::SetCamLookAngleRange(float max, float min) {
    m_FreeLookCam->SetLookAngleRange(max, min);
}

void EditDrumController::SetCameraOnOff(bool isOn) {
    m_FreeLookCam->SetEnabled(isOn);
}

void EditDrumController::ScreenCapture(UI::RectTransform& targetRect, bool nearFov) {
    if (!m_ScreenCaptureCam) {
        return;
    }
    const SceneObject& eye = m_FreeLookCam->CurrentCamera()->Owner();
    SceneObject& rig = m_ScreenCaptureCam->Owner();
    // The capture camera is put under the parent of the viewing camera and given its local
    // position, so it looks from the same place. Its local rotation stays its own.
    rig.SetParent(eye.Parent(), Keep::LocalPose);
    rig.SetLocalPosition(eye.LocalPosition());
    // Active only for the capture: OnCaptureComplete turns it off again.
    rig.SetActive(true);
    m_ScreenCaptureCam->ScreenCapture(targetRect, nearFov);
}

void EditDrumController::OnCaptureComplete(const Picture& picture) {
    Log::Info("截屏成功");
    // Turned off before the listeners hear of the picture. If one of them asks for another capture
    // at once, the camera it turns on then stays on.
    m_ScreenCaptureCam->Owner().SetActive(false);
    ScreenCaptureComplete.Raise(picture);
}

void EditDrumController::InitDrumIndex(int index) {
    m_ShareCaptureManager->InitDrumIndex(index);
}

void EditDrumController::GetShareScreenCapture(std::string_view name, std::optional<int> index, Picture drum,
                                               Picture stamp, Picture selfStamp,
                                               const CShareCaptureManager::PictureCallback& callback) {
    // This does not pass through the screen capture camera or raise ScreenCaptureComplete. The
    // poster reaches the caller through `callback` alone.
    m_ShareCaptureManager->InitShareCaptureWidget(name, index, std::move(drum), std::move(stamp), std::move(selfStamp),
                                                  callback);
}

} // namespace GM
