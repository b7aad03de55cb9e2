#pragma once

#include "engine/input/Input.h"

#include <string>
#include <string_view>

namespace Engine {

/// One thing on a device that has a value, named by a path:
///
///     <Keyboard>/space    <Mouse>/leftButton, position, delta, scroll    <Pointer>/position, delta
///     <Touchscreen>/primaryTouch/press, position, tap    <Touchscreen>/touch1/...    <Touchscreen>/touch*/...
///     */{Submit}    */{Cancel}
///
/// A button's value is (1, 0) while it is held. A path that names anything else, such as a gamepad, stays at rest.
class InputControl {
public:
    struct Reading {
        glm::vec2 value{};
        /// A button that went both ways within the frame, so that `value` alone would hide it.
        bool bounced = false;
    };

    explicit InputControl(std::string_view path);

    /// "<Mouse>"; "*" for a usage.
    [[nodiscard]] const std::string& Device() const { return m_Device; }

    /// `previous` is what a finger's position stays at once it has been lifted.
    [[nodiscard]] Reading Read(const Input& input, glm::vec2 previous) const;

private:
    enum class Kind {
        Inert,
        Key,
        MouseButton,
        MousePosition,
        MouseDelta,
        Wheel,
        PointerPosition,
        PointerDelta,
        TouchPress,
        TouchPosition,
        TouchTap,
    };
    static constexpr int kAnyFinger = -1;

    void ParseMouse(std::string_view control);
    void ParseTouch(std::string_view control);
    [[nodiscard]] Reading ReadTouch(const Input& input, glm::vec2 previous) const;

    std::string m_Device;
    Kind m_Kind = Kind::Inert;
    int m_Index = 0; ///< The key, the button or the finger.
};

} // namespace Engine
