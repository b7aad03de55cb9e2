/*
 * Turns the screen's safe area into anchors for the owner's rectangle, and into halved margins for
 * callers of GetSceneParam. Fit runs on creation and in each frame, and remembers what it last
 * fitted so that an unchanged screen costs only a comparison.
 */
#include "app/ui/panels/SafeAreaRect.h"

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace GM {

SafeAreaRect::SceneParam SafeAreaRect::GetSceneParam() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const Engine::Vec2 screen = Engine::Screen::Size();
    return {.screenW = screen.x,
            .screenH = screen.y,
            .safeAreaX = area.x * 0.5F,
            .safeAreaY = area.y * 0.5F,
            .safeAreaW = (screen.x - area.width) * 0.5F,
            .safeAreaH = (screen.y - area.height) * 0.5F};
}

void SafeAreaRect::Fit() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const Engine::Vec2 screen = Engine::Screen::Size();
    if (area.IsEmpty() || (area == m_FittedArea && screen == m_FittedScreen)) {
        return;
    }
    m_FittedArea = area;
    m_FittedScreen = screen;
    const Engine::Vec2 corner(area.x, m_EnableBottom ? area.y : 0);
    // Anchors are fractions of the screen: a corner 100 pixels up a screen 2000 high gives 0.05.
    Owner().GetOrAdd<Engine::UI::RectTransform>()->SetAnchors(corner / screen, area.Max() / screen);
}

} // namespace GM
