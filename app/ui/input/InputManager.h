#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class InputAction;
struct ActionContext;
} // namespace Engine

namespace GM {

class ZellInputActions;

enum class InputMode { MouseMode, TouchMode };
enum class MouseKeyMode { Left = 1, Right = 2, Middle = 4 };

/// Turns pointer, wheel and touch actions into state that the camera rig and the workshop read once a frame.
/// Positions are screen pixels. A button is 0 for left (or a finger), 1 for right and 2 for middle.
class InputManager final : public Engine::Component {
public:
    /// Made on first use in the active scene, with which it goes.
    [[nodiscard]] static InputManager& Instance();

    InputManager();
    ~InputManager() override;

    [[nodiscard]] Engine::Vec2 PointPos() const { return m_PointPos; }
    [[nodiscard]] bool PointOnUI() const { return m_PointOnUI; }
    /// The press under way began on the UI, wherever it is now.
    [[nodiscard]] bool ClickOnUI() const { return m_ClickOnUI; }

    [[nodiscard]] bool GetMouseBtnDown(int keyID) const;
    [[nodiscard]] bool GetMouseBtn(int keyID) const;
    [[nodiscard]] bool GetMouseBtnUp(int keyID) const;

    /// The zoom step for two fingers that went from the old positions to the new, ignoring changes under 3 pixels.
    [[nodiscard]] static float GetScrollValue(Engine::Vec2 oP1, Engine::Vec2 oP2, Engine::Vec2 nP1, Engine::Vec2 nP2);

    /// These three are only remembered.
    void SetEnableInput(bool enabled) { m_EnableInput = enabled; }
    void SetInputMode(InputMode mode) { m_InputMode = mode; }
    void SetMouseKeyMode(MouseKeyMode mode) { m_MouseKeyMode = mode; }

    /// Handlers that are ready to be bound to "LeftClick" and "PrimaryContact"; the app binds none of them.
    void LeftClick(const Engine::ActionContext& context);
    void SwipeStart(const Engine::ActionContext& context);
    void SwipeEnd(const Engine::ActionContext& context);

    /// Before whoever reads it.
    [[nodiscard]] int FrameOrder() const override { return -100; }

    /// The pointer's movement in this frame, times 0.05.
    Engine::Vec2 look{0};
    /// +0.1 to zoom in, -0.1 to zoom out, or 0; from the wheel or a pinch.
    float scrollValue = 0;
    bool leftPress = false;
    bool middlePress = false;
    bool rightPress = false;

    /// The positions of the two fingers.
    Base::Signal<Engine::Vec2, Engine::Vec2> pinchStarted, pinchChanged, pinchEnd;
    /// The finger's position, and a time in seconds.
    Base::Signal<Engine::Vec2, float> swipeStarted, swipeChanged, swipeEnd;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void BindActions();
    [[nodiscard]] const Engine::InputAction* ButtonAction(int keyID) const;
    void RaiseWithFingers(const Base::Signal<Engine::Vec2, Engine::Vec2>& signal) const;
    Engine::Routine PollPinch();
    Engine::Routine PollSwipe();
    void OnPinchStarted(Engine::Vec2 first, Engine::Vec2 second);
    void OnPinchChanged(Engine::Vec2 first, Engine::Vec2 second);
    void OnPinchEnd(Engine::Vec2 first, Engine::Vec2 second);

    std::unique_ptr<ZellInputActions> m_InputActions; ///< Null in a second manager, which removes itself.
    InputMode m_InputMode = InputMode::MouseMode;
    MouseKeyMode m_MouseKeyMode = MouseKeyMode::Left;
    bool m_EnableInput = true;
    Engine::Vec2 m_PointPos{0};
    bool m_PointOnUI = false;
    bool m_ClickOnUI = false;
    Engine::RoutineHandle m_SwipePoll;
    Engine::RoutineHandle m_PinchPoll;
    float m_PreviousDistance = 0;
};

} // namespace GM
