// EditDrumController: what follows the pointer (hammer, polishing stone and ladle), the foundry and the stamp.

#include "app/drum/model/DrumController.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/drum/workshop/Handles.h"
#include "app/ui/camera/FreeLookCam.h"
#include "app/ui/input/InputManager.h"
#include "app/ui/scene/Effects.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace GM {

using namespace Engine;

namespace {

// These are the indexes that OpenHitExperience takes.
enum Tool { Hammer, Polisher };

/// Seconds from the start of their clips.
constexpr float kBlowLands = 0.43F;
constexpr float kStampLands = 1.6F;

/// The polishing view looks up into the drum from below, where the rim of the widest foot comes nearest; the scene's
/// field of view would put that rim under the title.
constexpr float kPolishingFieldOfView = 72;

constexpr int kPaddedHammerType = 10002;
// This ladle is part of the furnace prop and plays in its clip. It is hidden while m_PouringSpoon
// follows the pointer, and Pouring swaps the two.
constexpr std::string_view kPouringLadle = "TG_jiaozhu_muju/TG_jiaozhu_shaozi";

// Height is left out, so a hit above or below the centre of the face is judged by its place on the
// face alone. Points that differ by (3, 7, 4) are 5 apart.
float LevelDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// Plays the last clip whose name ends in "_move", and returns its length; 0 if there is none.
float PlayStroke(const SceneObject& tool) {
    ClipPlayer& player = *tool.Require<ClipPlayer>();
    const ClipState* stroke = nullptr;
    for (const ClipState& state : player.States()) {
        stroke = state.Name().ends_with("_move") ? &state : stroke;
    }
    player.Stop();
    return stroke != nullptr && player.Play(stroke->Name()) ? stroke->Length() : 0;
}

/// Plays the default clip from its start, and returns its length; 0 if there is none.
float Restart(const SceneObject& prop, float speed) {
    ClipPlayer& player = *prop.Require<ClipPlayer>();
    ClipState* state = player.DefaultState();
    if (state == nullptr) {
        return 0;
    }
    // A speed of 0 holds the prop at the first frame, as OpenPouringFurnace does until Pouring
    // restarts the same clip at speed 1.
    state->SetSpeed(speed);
    state->SetTime(0);
    player.Play();
    return state->Length();
}

} // namespace

// Casts a ray from the current camera through the pointer. The layer decides what can be hit:
// FollowPointer moves tools along one layer and reads clicks from another.
std::optional<Vec3> EditDrumController::PointerHit(std::string_view layer) const {
    constexpr float kReach = 100;
    const Ray ray = m_FreeLookCam->CurrentCamera()->ScreenToRay(InputManager::Instance().PointPos());
    const auto hit = Physics::Raycast(ray, kReach, LayerMask::Of({layer}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

/// Keeps the tool under the pointer, except over the UI, and returns what a click in this frame has hit.
std::optional<Vec3> EditDrumController::FollowPointer(SceneObject* tool) {
    InputManager& input = InputManager::Instance();
    // The two flags should be opposites. When they are equal the pointer has just crossed the edge
    // of the UI, so the tools are switched only then and not in each frame.
    if (m_IsShowCursor == input.PointOnUI()) {
        SetCursorOnOff(!input.PointOnUI());
    }
    if (!m_IsShowCursor || tool == nullptr) {
        return std::nullopt;
    }
    if (const auto place = PointerHit("InvisibleWall"); place && *place != tool->Position()) {
        tool->SetPosition(*place);
    }
    // While a stroke is still running no click is reported, so strokes cannot overlap.
    return input.GetMouseBtnDown(0) && !m_PlayHitAni.IsRunning() ? PointerHit("Default") : std::nullopt;
}

void EditDrumController::SetCursorOnOff(bool isOn) {
    m_IsShowCursor = isOn;
    if (m_ExperienceHitPanel) {
        m_ExperienceHitPanel->Owner().SetActive(isOn);
    }
    m_Hammer.Show(isOn);
    m_Polish.Show(isOn);
}

// Closing first removes the other tool, which matters because HitStep tells the tools apart by
// whether a hammer exists. It also turns the camera on, so the camera is turned off after it.
void EditDrumController::OpenHitExperience(int index) {
    CloseHitExperience();
    m_IsExperienceHit = true;
    SetCameraOnOff(false);
    if (index == Hammer) {
        SetCameraView(0, 84.12F, 2.5F, {0, -0.2F, 0});
        Need(m_Hammer);
        Need(m_DrumStand);
        if (m_Drum && m_Drum->topPoint_Center) {
            // The disc stands in for the drum's own mesh collider during hammering;
            // CloseHitExperience turns the mesh collider on again.
            m_Drum->SetMeshCollider(false);
            SceneObject& disc = Need(m_CircleCollider);
            disc.SetLocalScale({2 * m_Drum->TopRadius(), 0.01F, 2 * m_Drum->TopRadius()});
            disc.SetPosition(m_Drum->topPoint_Center->Position());
            disc.SetActive(true);
        }
    } else if (index == Polisher) {
        SetCameraView(0, -105, 2, {0, 0.18F, 0}, kPolishingFieldOfView);
        Need(m_CapsuleCollider).SetActive(true);
        Need(m_Polish);
    }
    // Comes last so that the tools made above exist when they are shown.
    SetCursorOnOff(true);
}

void EditDrumController::CloseHitExperience() {
    m_IsExperienceHit = false;
    SetCameraOnOff(true);
    if (m_ExperienceHitPanel) {
        DestroyImmediate(&m_ExperienceHitPanel->Owner());
    }
    m_Hammer.Remove();
    m_DrumStand.Remove();
    m_Polish.Remove();
    m_CircleCollider.Show(false);
    m_CapsuleCollider.Show(false);
    if (m_Drum) {
        m_Drum->SetMeshCollider(true);
    }
    SetCursorOnOff(false);
}

// Exactly one of the two hammer meshes is enabled. Without a hammer in the scene the call has no
// effect and is not remembered, so it belongs after OpenHitExperience.
void EditDrumController::ShowHammerType(int typeId) {
    if (const SceneObject* hammer = m_Hammer.object) {
        hammer->Require<MeshRenderer>("TongGu_chuizi/chuizi")->SetEnabled(typeId == kPaddedHammerType);
        hammer->Require<MeshRenderer>("TongGu_chuizi/cz_boot/cui1/chuizi2")->SetEnabled(typeId != kPaddedHammerType);
    }
}

void EditDrumController::HitStep() {
    SceneObject* tool = m_Hammer.object ? m_Hammer.object : m_Polish.object;
    // Called before the drum is checked, so the tool follows the pointer even when there is
    // nothing to strike.
    const auto click = FollowPointer(tool);
    if (!click || !m_Drum || !m_Drum->topPoint_Center) {
        return;
    }
    const Vec3 centre = m_Drum->topPoint_Center->Position();
    // Clicks count up to one and a half times the radius of the face: a radius of 0.5 gives a
    // reach of 0.75.
    const float reach = 1.5F * m_Drum->TopRadius();
    if (LevelDistance(*click, centre) >= reach) {
        return;
    }
    const float length = PlayStroke(*tool);
    if (m_Hammer.object) {
        // The centre and reach are copied at the click, but the hammer's point is looked up again
        // when the blow lands. The polishing stone keeps the point that was clicked and has no
        // delay.
        m_PlayHitAni = StartRoutine(DelayInvokeHitSound(kBlowLands, length, [=, this] { HammerBlow(centre, reach); }));
    } else {
        m_PlayHitAni = StartRoutine(DelayInvokeHitSound(0, length, [this, point = *click] {
            ShowEffect(m_PolishEffect.get(), point);
            PolishDrum.Raise();
        }));
    }
}

// Runs for the whole stroke, as FollowPointer refuses clicks until it ends. A stroke of 1 second
// waits 0.43, calls back, then waits 0.57. The callback is taken by value because the routine
// outlives the caller's temporary.
Routine EditDrumController::DelayInvokeHitSound(float delayTime, float allTime, Base::Action hitCallback) {
    co_await Seconds(delayTime);
    hitCallback();
    co_await Seconds(allTime - delayTime);
}

/// The blow falls where the pointer is by now.
void EditDrumController::HammerBlow(Vec3 centre, float reach) {
    const auto point = PointerHit("Default");
    // The pointer may have left the drum since the click; then the stroke ends with neither effect
    // nor signal.
    if (point && LevelDistance(*point, centre) < reach) {
        ShowEffect(m_HammerEffect.get(), *point + 0.15F * kUp);
        // With a limit of 0.42 and a reach of 0.75 the outer ring begins 0.315 from the centre: a
        // blow at 0.4 raises true, one at 0.3 false.
        HitDrum.Raise(LevelDistance(*point, centre) > m_topRadiusLimit * reach);
    }
}

void EditDrumController::ShowEffect(const Template* effect, Vec3 position) {
    if (effect != nullptr && m_Drum && m_Drum->topPoint_Center) {
        SceneObject& object = *Instantiate(*effect, &Owner());
        // The effect is turned to face along the up direction of the drum's face, so it stays
        // right when the drum is tilted.
        object.SetRotation(LookRotation(m_Drum->topPoint_Center->Up(), kForward));
        object.SetPosition(position);
        object.Add<ParticleAutoDestroy>();
    }
}

void EditDrumController::OpenSmeltingFurnace(bool isOpen) {
    Need(m_SmeltingFurnace).SetActive(isOpen);
    if (isOpen) {
        Restart(*m_SmeltingFurnace.object, 1);
    }
}

void EditDrumController::OpenPouringFurnace(bool isOpen) {
    SceneObject& furnace = Need(m_PouringFurnace);
    // Inactive children are searched too, because Pouring switches the hint off and a later
    // opening has to find it again.
    if (auto* hint = furnace.FindInChildren<ParticleSystem>(Search::IncludeInactive)) {
        m_PouringTips = &hint->Owner();
        m_PouringTips->SetActive(true);
    }
    m_IsCtrlPouringSpoon = isOpen;
    furnace.Require(kPouringLadle).SetActive(false);
    furnace.SetActive(isOpen);
    Need(m_PouringSpoon).SetActive(isOpen);
    if (isOpen) {
        Restart(furnace, 0);
    }
}

// Control of the spoon ends first, so that it no longer follows the pointer once the clip has
// begun.
void EditDrumController::Pouring() {
    SceneObject& furnace = Need(m_PouringFurnace);
    m_IsCtrlPouringSpoon = false;
    m_PouringSpoon.Show(false);
    furnace.Require(kPouringLadle).SetActive(true);
    if (m_PouringTips) {
        m_PouringTips->SetActive(false);
    }
    // A timer left from an earlier pouring is stopped before its handle is overwritten; otherwise
    // PouringCallback could be raised twice.
    ReturnCancelInvoke();
    // The signal is timed by the length of the furnace's clip. Without a default clip that length
    // is 0, so the delay is 0 too.
    m_PouringEnd = CallLater(Restart(furnace, 1), [this] { PouringCallback.Raise(); });
}

// Stops only the timer; the furnace's clip is left as it is.
void EditDrumController::ReturnCancelInvoke() {
    m_PouringEnd.Stop();
}

void EditDrumController::OpenPouringDrum(bool isSuccess, bool isOpen) {
    SceneObject& result = Need(m_PouringDrum);
    result.SetActive(isOpen);
    // Both children are set on each call, so the result of an earlier casting cannot remain
    // visible beside the new one.
    result.Require("TG_jiaozhu_complete/success").SetActive(isSuccess);
    result.Require("TG_jiaozhu_complete/defeated").SetActive(!isSuccess);
}

void EditDrumController::OpenStamp(bool isOpen, const Base::Action& callback) {
    m_SetDrumStampCallback = callback;
    SceneObject& stamp = Need(m_Stamp);
    stamp.SetActive(isOpen);
    if (isOpen) {
        if (m_Drum && m_Drum->topPoint_Center) {
            stamp.SetPosition(m_Drum->topPoint_Center->Position()); // Drums differ in height.
        }
        SetDrumStamp(true);
    }
}

void EditDrumController::SetDrumStamp(bool isShow, const Base::Action& callback) {
    m_SetDrumStampCallback = callback;
    if (isShow) {
        CallLater(kStampLands, [this] {
            ShowDrumStamp();
            m_SetDrumStampCallback();
        });
    } else if (m_Drum) {
        m_Drum->SetDrumStamp(false);
    }
}

// The drum is checked here, when the timer fires, since it may have gone while the stamp was
// falling.
void EditDrumController::ShowDrumStamp() {
    if (m_Drum) {
        m_Drum->SetDrumStamp(true);
    }
}

} // namespace GM
