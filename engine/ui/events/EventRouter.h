#pragma once

#include "engine/scene/Runtime.h"
#include "engine/ui/PointerEvent.h"

#include <array>
#include <map>
#include <vector>

namespace Engine {
class Input;
} // namespace Engine

namespace Engine::UI {

/// Turns the frame's input events, in order, into calls on the UI's handlers.
class EventRouter final : public Service {
public:
    EventRouter();

    void CountSystem(int change) { m_Systems += change; }
    [[nodiscard]] int Systems() const { return m_Systems; }

    [[nodiscard]] bool IsPointerOverUI() const;

    [[nodiscard]] SceneObject* Selected() const { return m_Selected; }
    void Select(SceneObject* object);

    void OnPhase(Phase phase) override;

private:
    /// A mouse button or a finger.
    struct Pointer {
        PointerEvent event;
        std::vector<Base::Ref<SceneObject>> hovered; ///< From the graphic up. The left button hovers for the mouse.
        Base::Ref<SceneObject> pressed;
        Base::Ref<SceneObject> clicked; ///< What a release would click.
        Base::Ref<SceneObject> dragged;
    };

    enum class Ending { Lifted, Cancelled };

    void Route(const InputEvent& event);
    void MoveMouse(Vec2 position);
    void Route(const TouchEvent& touch);
    void CancelPointers();

    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Move(Pointer& pointer, Vec2 position, SceneObject* hit);
    void Press(Pointer& pointer);
    static void Release(Pointer& pointer, Ending ending);

    Input& m_Input;
    int m_Systems = 0;
    std::array<Pointer, static_cast<std::size_t>(MouseButton::Count)> m_Mouse;
    std::map<std::int64_t, Pointer> m_Fingers;
    bool m_MouseInUse = false;
    Base::Ref<SceneObject> m_Selected;

    std::int64_t m_FrameOfUIPress = -1;
    PointerEvent m_LastPress;
    double m_LastPressTime = 0;
};

} // namespace Engine::UI
