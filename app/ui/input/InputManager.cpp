/*
 * Turns input action events into fields that others poll, such as look, scrollValue and the button
 * flags, and into pinch signals. OnCreate makes the action set, binds to its signals and
 * subscribes the manager to its own pinch signals; enabling or disabling the component does the
 * same to the set. While a second finger is down, a routine raises pinchChanged once a frame, and
 * the manager's handler turns the change in finger distance into scrollValue. OnFrame works out
 * whether the pointer, and the press under way, belong to the UI.
 */
#include "app/ui/input/InputManager.h"

#include "app/ui/input/ZellInputActions.h"
#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace GM {
namespace {

using Engine::Vec2;
using Context = const Engine::ActionContext&;

Base::Ref<InputManager> g_Instance;

/// Only the direction counts, not how far the wheel or the fingers went.
float ZoomStep(float change) {
    // The sign is -1, 0 or 1, so changes of 12 and of 0.5 both give 0.1, and no change gives 0.
    return 0.1F * glm::sign(change);
}

} // namespace

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

InputManager& InputManager::Instance() {
    if (!g_Instance) {
        // The result of Add is not needed, because OnCreate sets g_Instance. The return below
        // relies on OnCreate having run by then.
        Engine::SceneObject::Create("_InputManager")->Add<InputManager>();
    }
    return *g_Instance;
}

void InputManager::OnCreate() {
    if (g_Instance) {
        Engine::Destroy(&Owner());
        // OnEnable dereferences m_InputActions, which stays null on this path, so the duplicate
        // must not be enabled while it waits to be destroyed.
        SetEnabled(false);
        return;
    }
    g_Instance = this;
    m_InputActions = std::make_unique<ZellInputActions>();
    // Its actions first report in the next frame, and whoever made it may ask in this one.
    m_PointPos = Engine::Input::Get().PointerPosition();
    BindActions();
    pinchStarted.Add(this, &InputManager::OnPinchStarted);
    pinchChanged.Add(this, &InputManager::OnPinchChanged);
    pinchEnd.Add(this, &InputManager::OnPinchEnd);
}

void InputManager::BindActions() {
    const auto& player = m_InputActions->Player();
    player.Look().Performed.Add(this, [this](Context context) { look = context.value; });
    // Both signals read the action's current state, so one handler sets the flag on press and
    // clears it on release.
    for (auto* signal : {&player.LeftClick().Started, &player.LeftClick().Canceled}) {
        signal->Add(this, [this](Context context) { leftPress = context.action.IsPressed(); });
    }
    player.MiddleClick().Performed.Add(this, [this](Context context) { middlePress = context.IsButtonPressed(); });
    player.RightClick().Performed.Add(this, [this](Context context) { rightPress = context.IsButtonPressed(); });
    player.ZoomInOut().Performed.Add(this, [this](Context context) { scrollValue = ZoomStep(context.value.y); });
    m_InputActions->UI().Point().Performed.Add(this, [this](Context context) { m_PointPos = context.value; });

    Engine::InputAction& secondFinger = m_InputActions->Touch().SecondaryTouchContact();
    secondFinger.Started.Add(this, [this](Context) {
        // Must come before the routine starts: OnPinchStarted stores the distance that the first
        // OnPinchChanged subtracts. Otherwise the first step would be measured from the previous
        // pinch.
        RaiseWithFingers(pinchStarted);
        m_PinchPoll = StartRoutine(PollPinch());
    });
    secondFinger.Canceled.Add(this, [this](Context) {
        // OnPinchEnd sets scrollValue back to 0; without that the last step would stay and readers
        // would go on zooming.
        RaiseWithFingers(pinchEnd);
        m_PinchPoll.Stop();
    });
}

void InputManager::OnEnable() {
    m_InputActions->Enable();
}

void InputManager::OnDisable() {
    m_InputActions->Disable();
}

void InputManager::OnFrame() {
    // The count is checked first, so IsPointerOverUI is not called when no event system is active.
    m_PointOnUI = Engine::UI::EventSystem::ActiveCount() > 0 && Engine::UI::EventSystem::IsPointerOverUI();
    // Set only in the frame of a press, so a drag that starts on the UI keeps the flag after
    // leaving it, and one that starts outside never gains it. The release check comes second, so a
    // press and release within one frame end with false.
    if (m_PointOnUI && (GetMouseBtnDown(0) || GetMouseBtnDown(1) || GetMouseBtnDown(2))) {
        m_ClickOnUI = true;
    }
    if (GetMouseBtnUp(0) || GetMouseBtnUp(1) || GetMouseBtnUp(2)) {
        m_ClickOnUI = false;
    }
}

const Engine::InputAction* InputManager::ButtonAction(int keyID) const {
    // A duplicate manager has no action set; its button queries then answer false.
    if (!m_InputActions) {
        return nullptr;
    }
    const auto& player = m_InputActions->Player();
    return keyID == 0   ? &player.LeftClick()
           : keyID == 1 ? &player.RightClick()
           : keyID == 2 ? &player.MiddleClick()
                        : nullptr;
}

bool InputManager::GetMouseBtnDown(int keyID) const {
    const Engine::InputAction* action = ButtonAction(keyID);
    return action != nullptr && action->WasPressedThisFrame();
}

bool InputManager::GetMouseBtn(int keyID) const {
    // Reads the flags that the handlers set, not the actions; an unknown button gives false.
    return (keyID == 0 && leftPress) || (keyID == 1 && rightPress) || (keyID == 2 && middlePress);
}

bool InputManager::GetMouseBtnUp(int keyID) const {
    const Engine::InputAction* action = ButtonAction(keyID);
    return action != nullptr && action->WasReleasedThisFrame();
}

float InputManager::GetScrollValue(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
    constexpr float kLeastChange = 3;
    // Positive when the fingers move apart: from 100 to 104 pixels is +4 and gives 0.1, while from
    // 100 to 98 is -2 and gives 0.
    const float change = glm::distance(nP1, nP2) - glm::distance(oP1, oP2);
    return std::abs(change) >= kLeastChange ? ZoomStep(change) : 0;
}

void InputManager::RaiseWithFingers(const Base::Signal<Vec2, Vec2>& signal) const {
    const auto& touch = m_InputActions->Touch();
    signal.Raise(touch.PrimaryFingerPosition().Value(), touch.SecondaryFingerPosition().Value());
}

Engine::Routine InputManager::PollPinch() {
    Engine::Log::Info("双指操作中");
    // The loop has no exit of its own; it runs until m_PinchPoll is stopped.
    while (true) {
        RaiseWithFingers(pinchChanged);
        co_await Engine::NextFrame();
    }
}

void InputManager::OnPinchStarted(Vec2 first, Vec2 second) {
    m_PreviousDistance = glm::distance(first, second);
    Engine::Log::Info(Base::Format("双指开始操作 : {0}", m_PreviousDistance));
}

void InputManager::OnPinchChanged(Vec2 first, Vec2 second) {
    const float distance = glm::distance(first, second);
    // The exchange stores the new distance and hands back the old one. Going from 200 to 210 gives
    // 0.1, and staying at 210 in the next frame gives 0. Unlike GetScrollValue, this has no least
    // change.
    scrollValue = ZoomStep(distance - std::exchange(m_PreviousDistance, distance));
}

void InputManager::OnPinchEnd(Vec2 first, Vec2 second) {
    m_PreviousDistance = glm::distance(first, second);
    scrollValue = 0;
    Engine::Log::Info(Base::Format("双指结束 : {0}", m_PreviousDistance));
}

void InputManager::LeftClick(Context context) {
    // The interaction only chooses the log message; leftPress is updated in every case.
    if (context.interaction == Engine::Interaction::MultiTap) {
        Engine::Log::Info("执行左键双击逻辑");
    } else if (context.interaction == Engine::Interaction::Hold) {
        Engine::Log::Info("执行左键长按逻辑");
    }
    leftPress = context.action.IsPressed();
}

void InputManager::SwipeStart(Context context) {
    swipeStarted.Raise(m_InputActions->Touch().PrimaryPosition().Value(), static_cast<float>(context.startTime));
    m_SwipePoll = StartRoutine(PollSwipe());
}

Engine::Routine InputManager::PollSwipe() {
    // Ends by itself once a second finger touches, so a pinch is not also reported as a swipe.
    while (Engine::Input::Get().Touches().size() <= 1) {
        swipeChanged.Raise(m_InputActions->Touch().PrimaryPosition().Value(),
                           static_cast<float>(Engine::Time::RealNow()));
        co_await Engine::NextFrame();
    }
}

void InputManager::SwipeEnd(Context context) {
    swipeEnd.Raise(m_InputActions->Touch().PrimaryPosition().Value(), static_cast<float>(context.time));
    m_SwipePoll.Stop();
}

} // namespace GM
