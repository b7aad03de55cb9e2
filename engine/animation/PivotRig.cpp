/*
 * Finds the camera and its pivot once, then offers every hook to Update, which lets through only
 * the one that matches the chosen phase. That way FollowTarget runs from a single place, whichever
 * hooks fire.
 */
#include "engine/animation/PivotRig.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine {

void PivotRig::DeclareFields(Base::Fields& fields) {
    fields("target", m_Target);
    fields("autoTargetPlayer", m_AutoTargetPlayer);
    fields("updatePhase", m_UpdatePhase);
}

void PivotRig::OnCreate() {
    m_Camera = Owner().FindInChildren<Camera>();
    // The search can also find a camera on the root itself, which is refused because the rig needs
    // it on an object below.
    if (m_Camera == nullptr || &m_Camera->Owner() == &Owner()) {
        throw Base::Error("the rig '" + Owner().Path() + "' has no camera below it");
    }
    m_CameraObject = &m_Camera->Owner();
    m_Pivot = m_CameraObject->Parent();
}

void PivotRig::OnStart() {
    TargetPlayer();
}

void PivotRig::OnFixedStep() {
    Update(UpdatePhase::FixedStep, Time::kFixedDelta);
}

void PivotRig::OnLateFrame() {
    Update(UpdatePhase::LateFrame, Time::Delta());
}

void PivotRig::ManualUpdate() {
    Update(UpdatePhase::Manual, Time::Delta());
}

void PivotRig::TargetPlayer() {
    // Without a player the current target stays. Going through the virtual SetTarget lets a
    // derived rig react to the change.
    if (SceneObject* player = m_AutoTargetPlayer ? Scenes::FindWithTag("Player") : nullptr) {
        SetTarget(player);
    }
}

void PivotRig::Update(UpdatePhase phase, float seconds) {
    if (phase != m_UpdatePhase) {
        return;
    }
    if (m_Target == nullptr || !m_Target->IsActiveSelf()) {
        TargetPlayer();
    }
    FollowTarget(seconds);
}

} // namespace Engine
