#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// The base of a camera rig that follows a target. It sits on the root of root, pivot and camera; a derived class says
/// how to follow, and calls these hooks from its own. Fields: `target`, `autoTargetPlayer`, `updatePhase`.
class PivotRig : public Component {
public:
    enum class UpdatePhase { FixedStep, LateFrame, Manual };

    void DeclareFields(Base::Fields& fields) override;

    /// The first camera below the root.
    [[nodiscard]] Camera* CurrentCamera() const { return m_Camera; }

    [[nodiscard]] SceneObject* Target() const { return m_Target; }
    virtual void SetTarget(SceneObject* target) { m_Target = target; }

    /// Follows now, if the phase is Manual.
    void ManualUpdate();

protected:
    /// Throws when there is no camera below the root.
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    /// Called in the chosen phase, with or without a target.
    virtual void FollowTarget(float deltaTime) = 0;

    [[nodiscard]] SceneObject& CameraObject() const { return *m_CameraObject; }
    /// The camera's parent.
    [[nodiscard]] SceneObject& Pivot() const { return *m_Pivot; }

    /// Whether the object tagged "Player" is taken at the start, and whenever the target is missing or inactive.
    void SetAutoTargetPlayer(bool automatic) { m_AutoTargetPlayer = automatic; }

private:
    void TargetPlayer();
    void Update(UpdatePhase phase, float seconds);

    Base::Ref<SceneObject> m_Target;
    bool m_AutoTargetPlayer = false;
    UpdatePhase m_UpdatePhase = UpdatePhase::FixedStep;

    Base::Ref<Camera> m_Camera;
    Base::Ref<SceneObject> m_CameraObject;
    Base::Ref<SceneObject> m_Pivot;
};

} // namespace Engine
