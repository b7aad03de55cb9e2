/*
 * Resolves a control's path once, at construction, to a kind and an index, so that Read needs no
 * string work. The constructor splits off the device and leaves mouse and touch names to
 * ParseMouse and ParseTouch; what none of them knows stays Inert and reads as rest. Read asks
 * Input by kind and leaves touches to ReadTouch, which also needs the previous value.
 */
#include "engine/input/actions/InputControl.h"

#include "base/Text.h"
#include "engine/input/KeyNames.h"

namespace Engine {
namespace {

using Reading = InputControl::Reading;

// Pressed and released within one frame, a button gives the value (0, 0) with bounced set.
Reading ButtonReading(bool held, bool down, bool up) {
    return {{held ? 1 : 0, 0}, down && up};
}

} // namespace

InputControl::InputControl(std::string_view path) : m_Device(path.substr(0, path.find('/'))) {
    // A path without a slash leaves an empty control: "<Mouse>" has 7 characters, so the start of
    // 8 is cut back to 7, where substr would otherwise throw.
    const std::string_view control = path.substr(std::min(m_Device.size() + 1, path.size()));
    // The usages are tested before the other devices, so they mean these two keys whatever stands
    // before the slash.
    if (m_Device == "<Keyboard>" || control == "{Submit}" || control == "{Cancel}") {
        const auto key = FindKey(control == "{Submit}" ? "enter" : control == "{Cancel}" ? "escape" : control);
        m_Kind = key ? Kind::Key : Kind::Inert;
        m_Index = static_cast<int>(key.value_or(Key::None));
    } else if (m_Device == "<Mouse>") {
        ParseMouse(control);
    } else if (m_Device == "<Pointer>") {
        m_Kind = control == "delta" ? Kind::PointerDelta : control == "position" ? Kind::PointerPosition : Kind::Inert;
    } else if (m_Device == "<Touchscreen>") {
        ParseTouch(control);
    }
}

void InputControl::ParseMouse(std::string_view control) {
    constexpr std::string_view kButtons[] = {"leftButton", "rightButton", "middleButton"};
    // Read casts this index to MouseButton, so the names must stay in that enum's order. A name
    // that is not found gives 3, the size, and falls through to the other kinds.
    m_Index = static_cast<int>(std::ranges::find(kButtons, control) - std::begin(kButtons));
    m_Kind = m_Index < std::ssize(kButtons) ? Kind::MouseButton
             : control == "position"        ? Kind::MousePosition
             : control == "delta"           ? Kind::MouseDelta
             : control == "scroll"          ? Kind::Wheel
                                            : Kind::Inert;
}

void InputControl::ParseTouch(std::string_view control) {
    const auto steps = Base::Text::Split(control, '/');
    const std::string_view finger = steps.front();
    const auto index = finger == "primaryTouch"      ? 0
                       : finger == "touch*"          ? kAnyFinger
                       : finger.starts_with("touch") ? Base::Text::Parse<int>(finger.substr(5))
                                                     : std::nullopt;
    if (index && steps.size() == 2) {
        m_Index = *index;
        m_Kind = steps[1] == "press"      ? Kind::TouchPress
                 : steps[1] == "position" ? Kind::TouchPosition
                 : steps[1] == "tap"      ? Kind::TouchTap
                                          : Kind::Inert;
    }
}

Reading InputControl::Read(const Input& input, glm::vec2 previous) const {
    const auto key = static_cast<Key>(m_Index);
    const auto button = static_cast<MouseButton>(m_Index);
    switch (m_Kind) {
    case Kind::Inert:
        return {};
    case Kind::Key:
        return ButtonReading(input.KeyHeld(key), input.KeyDown(key), input.KeyUp(key));
    case Kind::MouseButton:
        return ButtonReading(input.ButtonHeld(button), input.ButtonDown(button), input.ButtonUp(button));
    case Kind::MousePosition:
        return {input.MousePosition()};
    case Kind::MouseDelta:
        return {input.MouseDelta()};
    case Kind::Wheel:
        return {input.Wheel()};
    case Kind::PointerPosition:
        return {input.PointerPosition()};
    case Kind::PointerDelta:
        return {input.PointerDelta()};
    default:
        return ReadTouch(input, previous);
    }
}

Reading InputControl::ReadTouch(const Input& input, glm::vec2 previous) const {
    std::span<const Touch> fingers = input.Touches();
    if (m_Index != kAnyFinger) {
        // A finger that is not there gives an empty span, which then reads as the previous
        // position or as not held.
        fingers = m_Index >= 0 && m_Index < std::ssize(fingers) ? fingers.subspan(m_Index, 1) : fingers.first(0);
    }
    if (m_Kind == Kind::TouchPosition) {
        return {fingers.empty() ? previous : fingers.front().position};
    }
    // Relies on the phases of a finger that is down coming before Ended in the enum.
    const bool held = std::ranges::any_of(fingers, [](const Touch& touch) { return touch.phase < TouchPhase::Ended; });
    // Some finger is listed but none is down. For a press, a previous value of 0 then makes a
    // bounce, while 1 makes a plain release.
    const bool lifted = !held && !fingers.empty();
    // A finger that is lifted without ever having been seen down landed in this same frame.
    return m_Kind == Kind::TouchTap ? ButtonReading(false, lifted, lifted)
                                    : ButtonReading(held, previous.x == 0, lifted);
}

} // namespace Engine
