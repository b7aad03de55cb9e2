/*
 * Checks which pointer events reach an object, in what order, and when a press and release count
 * as a click on a button. A listener on the panel writes events down as words, while the fixture
 * counts the button's clicks. Since events rise from the object that was hit to a parent that
 * handles them, adding a listener to the panel also changes what happens to a drag begun on the
 * button.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine::UI {
namespace {

/// Writes down the events that reach it.
class Listener final : public Component,
                       public IPointerHoverHandler,
                       public IPointerPressHandler,
                       public IPointerClickHandler,
                       public IDragHandler {
public:
    // Empties the record as well, so each check sees only what came since the last one.
    std::string Take() { return std::exchange(m_Heard, {}); }

    void OnPointerEnter(const PointerEvent&) override { m_Heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { m_Heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { m_Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { m_Heard += "up "; }
    void OnPointerClick(const PointerEvent& event) override {
        m_Heard += "click" + std::to_string(event.clickCount) + " ";
    }
    void OnBeginDrag(const PointerEvent&) override { m_Heard += "begin "; }
    void OnDrag(const PointerEvent&) override { m_Heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { m_Heard += "end "; }

private:
    std::string m_Heard;
};

class PointerTest : public Testing::UITest {
protected:
    PointerTest() {
        button.Clicked.Add([this] { ++clicks; });
    }

    // The panel spans x 200 to 600 and y 100 to 500, the button 350 to 450 and 250 to 350. The
    // button has no image of its own: its child is what gets hit.
    SceneObject& panel =
        Show(R"({"components": {"RectTransform": {"size": 400}, "Image": {}, "CanvasGroup": {}}, "children": [
        {"name": "Button", "components": {"RectTransform": {"size": 100}, "Button": {"onClick": [{"target": "../Note"}]}},
         "children": [{"components": {"Image": {}}}]},
        {"name": "Note", "active": false}]})");
    Button& button = *panel.Require<Button>("Button");
    int clicks = 0;
    const Vec2 onButton{400, 300};
    const Vec2 onPanel{250, 150};
};

TEST_F(PointerTest, EventsComeInOrderForMouseAndFinger) {
    Listener& listener = *panel.Add<Listener>();
    visitor.Click(onPanel);
    visitor.Click(onPanel);
    EXPECT_EQ(listener.Take(), "enter down up click1 down up click2 ");
    // The first move begins the drag inside the panel, the second leaves it. The panel still hears
    // the drag, the release and the end, but no click.
    visitor.Drag(onPanel, {10, 10});
    EXPECT_EQ(listener.Take(), "down begin drag drag exit up end ");

    visitor.Send(TouchEvent{4, TouchPhase::Began, onPanel});
    // About 4 pixels off, too little to begin a drag, so it is still a click. A lifted finger
    // hovers over nothing, hence the exit.
    visitor.Send(TouchEvent{4, TouchPhase::Moved, onPanel + 3.0F});
    visitor.Send(TouchEvent{4, TouchPhase::Ended, onPanel + 3.0F});
    EXPECT_EQ(listener.Take(), "enter down up click1 exit ");

    visitor.Send(TouchEvent{5, TouchPhase::Began, onPanel});
    // Losing focus ends the press without a click.
    visitor.Send(FocusLostEvent{});
    EXPECT_EQ(listener.Take(), "enter down up exit ");
}

TEST_F(PointerTest, AButtonIsClickedOnlyWhenItShouldBe) {
    visitor.Click(onButton, MouseButton::Right);
    visitor.Drag(onButton, onPanel);
    button.SetInteractable(false);
    visitor.Click(onButton);
    button.SetInteractable(true);
    panel.Get<CanvasGroup>()->SetInteractable(false);
    visitor.Click(onButton);
    EXPECT_FALSE(EventSystem::Reaches(onButton, button.Owner()));
    panel.Get<CanvasGroup>()->SetInteractable(true);
    canvas->Get<EventSystem>()->SetEnabled(false);
    visitor.Click(onButton);
    canvas->Get<EventSystem>()->SetEnabled(true);
    // Added only now, because it would also have taken the earlier drag. This drag ends at (420,
    // 320), still on the button, so only the panel's claim to it can prevent the click.
    panel.Add<Listener>();
    visitor.Drag(onButton, onButton + 20.0F); // The panel takes the drag.
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(EventSystem::Reaches(onButton, button.Owner()));
    visitor.Click(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClearingTheHandlersLeavesTheTemplatesWiring) {
    // This removes the fixture's counter too, so the click shows only in Note turning active.
    button.Clicked.Clear();
    visitor.Click(onButton);
    EXPECT_TRUE(panel.Find("Note")->IsActive());
}

TEST_F(PointerTest, APressDarkensTheButton) {
    visitor.Send(MouseButtonEvent{.position = onButton});
    StepSeconds(0.2F);
    EXPECT_LT(Screenshot().At(400, 300).r, 200);
}

TEST_F(PointerTest, ATapThatDestroysItsPanelStillCountsAsOverTheUI) {
    button.Clicked.Add([this] { DestroyImmediate(&panel); });
    // Push steps no frame, so both halves of the tap are handled in one. The fixture's counter was
    // added first and runs before the panel is destroyed; after that, neither panel nor button may
    // be used.
    Input::Get().Push(TouchEvent{0, TouchPhase::Began, onButton});
    visitor.Send(TouchEvent{0, TouchPhase::Ended, onButton});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

} // namespace
} // namespace Engine::UI
