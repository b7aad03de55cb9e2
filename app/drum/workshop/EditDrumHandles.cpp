// EditDrumController: the handles that size the drum and set its thickness.

#include "app/drum/model/DrumController.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/drum/workshop/Handles.h"
#include "app/ui/camera/FreeLookCam.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace GM {

using namespace Engine;

namespace {

// The numbers index the three arrays in OpenSizeSetting, so the order here and the order there
// must stay the same.
enum SizePart { Face, Body, Foot };

/// The circle's canvas has a scale of 0.003.
constexpr float kCanvasUnitsPerUnit = 333.33334F;

/// The cut-away view looks at the face from level with it, so the drum hangs below the middle of the screen; the
/// scene's field of view would put the widest foot under the words at the bottom and off the screen.
constexpr float kThicknessFieldOfView = 70;

} // namespace

// Closing first drops the ring, handles and points of the part sized before. An index outside 0 to
// 2 therefore leaves no handles on the screen.
void EditDrumController::OpenSizeSetting(int index) {
    CloseSizeSetting();
    if (auto* drum = Scenes::FindComponent<DrumController>()) {
        SetTarget(&drum->Owner());
    }
    m_CurSizePart = index;
    if (!m_Drum || index < Face || index > Foot) {
        return;
    }
    // The view is set ahead of the OnScreen calls below, because they project through the current
    // camera.
    SetCameraView(0, 30, 2.25F, {0, -0.26F, 0});

    const ObjectRef part = std::array{m_Drum->top, m_Drum->body, m_Drum->bottom}[index];
    m_LeftPoint = std::array{m_Drum->topPoint_Left, m_Drum->bodyPoint_Left, m_Drum->bottomPoint_Left}[index];
    m_RightPoint = std::array{m_Drum->topPoint_Right, m_Drum->bodyPoint_Right, m_Drum->bottomPoint_Right}[index];
    if (!part || !m_LeftPoint || !m_RightPoint) {
        return;
    }
    const Vec3 left = m_LeftPoint->Position();
    const Vec3 right = m_RightPoint->Position();
    // Only the x distance counts, so the two points are taken to lie along the world's x axis.
    // Points at x = -0.3 and 0.3 are 0.6 apart and give a ring 200 canvas units wide.
    Need(m_Circle).Require<CircleWorldSpacePanel>()->ShowCircle(*part,
                                                                std::abs(left.x - right.x) * kCanvasUnitsPerUnit);
    NeedHandles(&EditDrumController::OnSizeSetBtnDrag)
        .ShowBtns(OnScreen(part->Position()), OnScreen(left), OnScreen(right), true);
}

void EditDrumController::CloseSizeSetting() {
    m_Circle.Remove();
    m_Handles.Remove();
    m_LeftPoint = nullptr;
    m_RightPoint = nullptr;
}

void EditDrumController::OpenThicknessSetting() {
    CloseThicknessSetting();
    SetCameraView(180, 10, 1.65F, Vec3(0), kThicknessFieldOfView);
    if (!m_Drum) {
        return;
    }
    m_Drum->SetShowHalf(true);
    // Both handles start on the centre of the face; TrackHandles then puts them apart according to
    // the thickness.
    if (m_Drum->topPoint_Center) {
        const Vec2 centre = OnScreen(m_Drum->topPoint_Center->Position());
        NeedHandles(&EditDrumController::OnThicknessSetBtnDrag).ShowBtns(centre, centre, centre, false);
    }
}

void EditDrumController::CloseThicknessSetting() {
    if (m_Drum) {
        m_Drum->SetShowHalf(false);
    }
    m_Handles.Remove();
}

// The handler is added on each call, so both openers remove the old panel through their close
// method before they come here.
SizeSettingPanel& EditDrumController::NeedHandles(void (EditDrumController::*onDrag)(bool, Vec2)) {
    SizeSettingPanel& panel = *Need(m_Handles).Require<SizeSettingPanel>();
    panel.BtnDragEvent.Add(this, onDrag);
    return panel;
}

Vec2 EditDrumController::OnScreen(Vec3 point) const {
    return m_FreeLookCam->CurrentCamera()->WorldToScreen(point);
}

void EditDrumController::TrackHandles() {
    if (!m_Drum || !m_Handles.object) {
        return;
    }
    auto* panel = m_Handles.object->Get<SizeSettingPanel>();
    // The cut-away drum goes first: while it is shown the handles belong to the thickness, even if
    // points of a sized part are still set.
    if (m_Drum->ShowHalf() && m_Drum->topPoint_Center) {
        const Vec3 centre = m_Drum->topPoint_Center->Position();
        // The gap grows with the thickness, so the handles follow the drag. At thickness 0 each is
        // 0.2 from the centre, at thickness 1 it is 0.3.
        const Vec3 apart = kUp * (m_Drum->BodyThickness() * 0.1F + 0.2F);
        panel->UpdatePoints(OnScreen(centre + apart), OnScreen(centre - apart));
    } else if (m_LeftPoint && m_RightPoint) {
        panel->UpdatePoints(OnScreen(m_LeftPoint->Position()), OnScreen(m_RightPoint->Position()));
    }
}

void EditDrumController::OnSizeSetBtnDrag(bool isLeft, Vec2 offset) {
    // Pulling either handle away from the drum makes the part larger. An offset.x of -0.1 on the
    // left handle counts as 0.1, so a size of 0.2 becomes 0.3.
    const float outwards = isLeft ? -offset.x : offset.x;
    if (!m_Drum || outwards == 0) {
        return;
    }
    if (m_CurSizePart == Face) {
        SetDrumTopSize(m_Drum->TopSize() + outwards);
    } else if (m_CurSizePart == Body) {
        // OpenSizeSetting makes handles for valid indexes only, which leaves the foot for the last
        // branch.
        SetDrumBodySize(m_Drum->BodySize() + outwards);
    } else {
        SetDrumBottomSize(m_Drum->BottomSize() + outwards);
    }
}

// Pulling the handles apart thickens the drum: a positive offset.y on the upper one and a negative
// offset.y on the lower one both add to the thickness.
void EditDrumController::OnThicknessSetBtnDrag(bool isLeft, Vec2 offset) {
    if (m_Drum) {
        SetDrumBodyThickness(m_Drum->BodyThickness() + (isLeft ? offset.y : -offset.y));
    }
}

} // namespace GM
