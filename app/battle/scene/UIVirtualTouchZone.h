#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Engine::UI {
class RectTransform;
} // namespace Engine::UI

namespace GM {

class BaseBattleController;

/// A UI rectangle over a battle's scene, behind its panels: a drag turns the camera, and a short tap picks a hotspot.
class UIVirtualTouchZone final : public Engine::Component,
                                 public Engine::UI::IPointerPressHandler,
                                 public Engine::UI::IDragHandler {
public:
    /// Keeps the pitch, and the yaw about 90 degrees, within the limits. The controller sets it for each view point.
    bool isLockRotAngle = false;
    /// With (0, 0), at each release.
    Base::Signal<Engine::Vec2> touchZoneOutputEvent;

    /// Degrees up and down, from 0 to 89.
    void SetLimitVertical(float angle) { m_LimitUD = std::clamp(angle, 0.0F, 89.0F); }

    void OnPointerDown(const Engine::UI::PointerEvent& event) override;
    void OnDrag(const Engine::UI::PointerEvent& event) override;
    void OnPointerUp(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnStart() override { ShowHandle(std::nullopt); }
    void ShowHandle(std::optional<Engine::Vec2> at);
    [[nodiscard]] Engine::Vec2 ToLocal(Engine::Vec2 screen) const;

    Base::Ref<Engine::UI::RectTransform> m_ContainerRect; ///< By default its own.
    Base::Ref<Engine::UI::RectTransform> m_HandleRect;    ///< Shown where the press is, if there is one.
    Base::Ref<BaseBattleController> m_Controller;
    Base::Ref<Engine::SceneObject> m_CameraTarget;
    float m_LimitRL = 40;
    float m_LimitUD = 40;

    // Of the press under way.
    Engine::Vec3 m_StartRot{0};
    Engine::Vec2 m_PressPoint{0};
    Engine::Vec2 m_PrePress{0}; ///< Where the last drag event was.
    double m_PressTime = 0;
};

/// What on-screen buttons drive. The jump button steps through the first three view points.
class UICanvasControllerInput final : public Engine::Component {
public:
    struct State {
        Engine::Vec2 move{0};
        Engine::Vec2 look{0};
        bool jump = false;
        bool sprint = false;
    };

    void VirtualMoveInput(Engine::Vec2 direction) { m_State.move = direction; }
    void VirtualLookInput(Engine::Vec2 direction) { m_State.look = direction; }
    void VirtualSprintInput(bool pressed) { m_State.sprint = pressed; }
    void VirtualJumpInput(bool pressed);
    [[nodiscard]] const State& Inputs() const { return m_State; }

    void DeclareFields(Base::Fields& fields) override;

private:
    Base::Ref<BaseBattleController> m_Controller;
    State m_State;
    int m_Index = 0;
};

} // namespace GM
