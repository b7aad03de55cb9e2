#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {

/// Lets the pointer and the keyboard reach the UI while at least one is enabled. Several do no more than one.
class EventSystem final : public Component {
public:
    [[nodiscard]] static int ActiveCount();

    /// The object of the frontmost graphic that takes the pointer at a screen position; null when there is none.
    [[nodiscard]] static SceneObject* HitTest(Vec2 screen);

    /// Whether a press there would reach `object` or something inside it, with no control between switched off.
    [[nodiscard]] static bool Reaches(Vec2 screen, const SceneObject& object);

    /// Whether the mouse or any finger is on the UI. Right at any moment of the frame in which it lands.
    [[nodiscard]] static bool IsPointerOverUI();

    [[nodiscard]] static SceneObject* Selected();
    /// Null selects nothing.
    static void Select(SceneObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
