/*
 * Prepares the screen, font and canvas for UI tests, and turns clicks, drags and key presses into
 * input events. Send queues an event and steps a frame, so a press is handled a frame before its
 * release.
 */
#include "tests/engine/ui/support/UITest.h"

#include "engine/render/Graphics.h"
#include "engine/render/Types.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Types.h"

namespace Testing {

using namespace Engine;

void Visitor::Send(InputEvent event) const {
    Input::Get().Push(std::move(event));
    m_Test.Step();
}

void Visitor::Click(Vec2 point, MouseButton button) const {
    Send(MouseButtonEvent{button, true, point});
    Send(MouseButtonEvent{button, false, point});
}

void Visitor::Click(const SceneObject& object, MouseButton button) const {
    Click(MiddleOf(object), button);
}

void Visitor::Drag(Vec2 from, Vec2 to) const {
    Send(MouseButtonEvent{MouseButton::Left, true, from});
    // Movement counts from this point on: a drag of 110.5 pixels scrolls by 100.
    Send(MouseMoveEvent{from + Vec2(Normalized({to - from, 0})) * 10.5F}); // Where a drag begins.
    Send(MouseMoveEvent{to});
    m_Test.StepSeconds(0.5F);
    Send(MouseButtonEvent{MouseButton::Left, false, to});
}

void Visitor::Press(Key key, Key modifier) const {
    // All four are queued before the single step, with the modifier outermost so that it is held
    // when the key goes down and up.
    for (const KeyEvent event : {KeyEvent{modifier}, KeyEvent{key}, KeyEvent{key, false}, KeyEvent{modifier, false}}) {
        Input::Get().Push(event);
    }
    m_Test.Step();
}

Vec2 MiddleOf(const SceneObject& object) {
    auto* rect = object.Require<UI::RectTransform>();
    // Brings the rectangle up to date even when no frame has passed since the last change.
    rect->UpdateLayout();
    return rect->ScreenRect().Center();
}

UITest::UITest() {
    RegisterRenderTypes();
    // The types must be registered before the JSON below can name them.
    RegisterUITypes();
    Screen::SetSize(800, 600);
    std::filesystem::create_directories(folder / "Assets");
    std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", folder / "Assets/Body.ttc");
    UI::Font::SetDefault(Assets::Load<UI::Font>("Assets/Body.ttc"));
    canvas = Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}}})");
}

SceneObject& UITest::Show(std::string_view json) {
    SceneObject& object = *Spawn(json, canvas);
    Step();
    return object;
}

Bitmap UITest::Screenshot() {
    return Use<Graphics>().CaptureScreen();
}

} // namespace Testing
