/*
 * Drives a slider, a dropdown, a scroll view and an input field with mouse, touch, wheel and key
 * events, then checks where their parts lie and what their ValueChanged signals report. The
 * controls are made from JSON at the middle of an 800 x 600 canvas, so the pixel positions used
 * here follow from their sizes. Reports are gathered in a vector, and its exact contents also show
 * that unchanged values stay silent.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;
using ControlsTest = Testing::UITest;

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
    SceneObject& object = Show(R"({
        "components": {"RectTransform": {"size": [400, 40]}, "Image": {},
                       "Slider": {"max": 10, "wholeNumbers": true, "fill": "Fill", "handle": "Handle"}},
        "children": [{"name": "Fill", "components": {"RectTransform": {}}}, {"name": "Handle", "components": {"RectTransform": {"size": 40}}}]})");
    Slider& slider = *object.Get<Slider>();
    std::vector<float> heard;
    slider.ValueChanged.Add([&](float value) { heard.push_back(value); });
    // The slider spans x 200 to 600, so 0.32 of the way is 3.2, rounded to 3. Handle and fill
    // follow the rounded value: 200 + 0.3 * 400 = 320, and 0.3 * 400 = 120.
    visitor.Click(slider.ScreenPointAt(0.32F));
    EXPECT_NEAR(Testing::MiddleOf(*object.Find("Handle")).x, 320, 0.01);
    EXPECT_NEAR(object.Require<RectTransform>("Fill")->Size().x, 120, 0.01);
    // The press at 320 gives 3 again and is not reported; the far end is held to the maximum, 10.
    // So is 99, which therefore changes nothing, and 4.4 is rounded to 4.
    visitor.Drag({320, 300}, {790, 20});
    slider.SetValue(99);
    slider.SetValue(4.4F);
    EXPECT_THAT(heard, ElementsAre(3, 10, 4));
}

TEST_F(ControlsTest, ADropdownOpensChoosesAndClosesOnAnOutsideClick) {
    SceneObject& object = Show(R"({
        "components": {"RectTransform": {"size": [200, 40]}, "Image": {}, "Dropdown": {"caption": "Caption", "list": "List"}},
        "children": [
            {"name": "Caption", "components": {"Text": {}}},
            {"name": "List", "components": {"RectTransform": {"anchor": "StretchBottom", "pivot": [0.5, 1], "height": 500}}, "children": [
                {"name": "Content", "components": {"RectTransform": {"anchor": "StretchTop"}, "VerticalLayout": {}, "ContentFitter": {"height": true}},
                 "children": [{"components": {"RectTransform": {"size": [200, 40]}, "RichText": {}, "Toggle": {}}}]}]}]})");
    Dropdown& dropdown = *object.Get<Dropdown>();
    std::vector<int> heard;
    dropdown.ValueChanged.Add([&](int index) { heard.push_back(index); });
    dropdown.SetOptions({"甲", "乙", "丙"});
    // The list hangs from the dropdown's lower edge at y 280 with rows 40 high, so y 220 falls in
    // the second row, index 1. Choosing it again closes the list without a report, and (20, 20)
    // lies outside the list.
    for (const Vec2 choice : {Vec2(400, 220), Vec2(400, 220), Vec2(20, 20)}) {
        visitor.Click(object);
        ASSERT_NE(dropdown.OpenList(), nullptr);
        visitor.Click(choice);
        EXPECT_EQ(dropdown.OpenList(), nullptr);
    }
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(object.Require<Text>("Caption")->GetText(), "乙");
}

class ScrollViewTest : public Testing::UITest {
protected:
    [[nodiscard]] float Position() const { return view.NormalizedPosition().y; }

    SceneObject& object = Show(R"({
        "components": {"RectTransform": {"size": 200}, "Image": {}, "ScrollView": {"content": "Content", "verticalScrollbar": "Bar"}},
        "children": [
            {"name": "Content", "components": {"RectTransform": {"anchor": "StretchTop", "height": 1200}}},
            {"name": "Bar", "components": {"RectTransform": {"anchor": "StretchRight", "width": 20}, "Image": {}, "Scrollbar": {"handle": "Handle"}},
             "children": [{"name": "Handle", "components": {"RectTransform": {}}}]}]})");
    ScrollView& view = *object.Get<ScrollView>();
};

TEST_F(ScrollViewTest, DragWheelAndBarMoveIt) {
    // The first 10.5 pixels only begin the drag. The other 100 scroll a range of 1200 - 200 =
    // 1000, so the position goes from 1 at the top to 0.9.
    visitor.Drag({400, 220}, {400, 330.5F});
    EXPECT_NEAR(Position(), 0.9, 0.001);
    visitor.Send(WheelEvent{{0, -1}});
    EXPECT_NEAR(Position(), 0.81, 0.001);
    visitor.Drag(Testing::MiddleOf(*object.Find("Bar/Handle")), {490, 0});
    EXPECT_NEAR(Position(), 0, 0.001);
}

TEST_F(ScrollViewTest, AFlingCoastsAndAnOvershootSpringsBack) {
    visitor.Send(TouchEvent{0, TouchPhase::Began, {400, 210}});
    // Five moves of 15 pixels with no rest before the finger lifts. They scroll to 0.925 at the
    // furthest, so a position under 0.8 can only come from coasting.
    for (float y = 225; y < 300; y += 15) {
        visitor.Send(TouchEvent{0, TouchPhase::Moved, {400, y}});
    }
    visitor.Send(TouchEvent{0, TouchPhase::Ended, {400, 285}});
    StepSeconds(3);
    EXPECT_LT(Position(), 0.8);

    visitor.Drag({400, 390}, {400, -2000});
    EXPECT_GT(Position(), 1);
    StepSeconds(1);
    EXPECT_NEAR(Position(), 1, 1e-5);
}

TEST_F(ScrollViewTest, CodeMayLeaveItPastTheEndUntilTheContentChanges) {
    // Ten units past the end. Unlike a dragged overshoot, a position set by code does not spring
    // back; content shorter than the view then returns to the top edge at y 400.
    view.SetNormalizedPosition(kAxisY, -0.01F);
    StepSeconds(1);
    EXPECT_NEAR(Position(), -0.01, 1e-5);
    view.Content()->SetSize(kAxisY, 100);
    Step();
    EXPECT_NEAR(view.Content()->ScreenRect().Max().y, 400, 0.01);
    EXPECT_FALSE(object.Find("Bar")->IsActive());
}

class InputFieldTest : public Testing::UITest {
protected:
    InputFieldTest() {
        field.ValueChanged.Add([this](const std::string& text) { heard.push_back(text); });
        visitor.Click(object);
    }

    SceneObject& object = Show(R"({
        "components": {"RectTransform": {"size": [100, 40]}, "Image": {}, "CanvasGroup": {},
                       "InputField": {"label": "Text", "characterLimit": 8}},
        "children": [{"name": "Text", "components": {"Text": {"size": 20, "align": "Left"}}}]})");
    InputField& field = *object.Get<InputField>();
    Text& label = *object.Require<Text>("Text");
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyOnceChosen) {
    EXPECT_TRUE(Input::Get().TextInputOn());
    visitor.Send(TextEvent{"铜"});
    visitor.Send(CompositionEvent{"gu"});
    // During a composition Backspace belongs to the input method, so the field's own text must
    // stay.
    visitor.Press(Key::Backspace);
    EXPECT_EQ(label.GetText(), "铜gu");
    visitor.Send(TextEvent{"鼓"});
    visitor.Press(Key::LeftArrow);
    visitor.Press(Key::Backspace);
    // The caret is already at the start, so this deletes nothing and reports nothing.
    visitor.Press(Key::Backspace);
    EXPECT_THAT(heard, ElementsAre("铜", "铜鼓", "鼓"));
}

TEST_F(InputFieldTest, PastedTextPassesTheValidatorAndTheLimit) {
    field.Validator = [](char32_t character) { return character == U'-' ? 0 : character; };
    field.SetText("旧名");
    // The validator's 0 drops the hyphen, the line break goes too, and the limit of 8 cuts the
    // ninth numeral. The SetText further down gives the same eight characters and stays silent.
    Input::Get().SetClipboard("一-二\n三四五六七八九");
    visitor.Press(Key::A, Key::LeftControl);
    visitor.Press(Key::V, Key::LeftControl);
    field.SetText("一二三四五六七八");
    EXPECT_THAT(heard, ElementsAre("旧名", "一二三四五六七八"));
    // Eight characters of 20 units need 160 in a field 100 wide. Without sliding, the caret would
    // lie at 350 + 160 = 510.
    EXPECT_LE(label.Rectangle().LocalToScreen(label.CharacterBox(8).Min()).x, 450) << "the caret stays in view";

    visitor.Press(Key::Home);
    StepSeconds(0.5F);
    // After Home the text begins at x 350 again, with characters meeting at 370, 390 and 410. The
    // ends of the drag are nearest 370 and 410, which selects the second and third.
    visitor.Drag({372, 300}, {408, 300});
    visitor.Press(Key::X, Key::LeftControl);
    EXPECT_EQ(Input::Get().Clipboard(), "二三");
    EXPECT_EQ(field.GetText(), "一四五六七八");
}

TEST_F(InputFieldTest, ItLetsGoOfTheKeyboard) {
    const std::function<void()> ways[] = {
        [&] { visitor.Click({5, 5}); },
        [&] { visitor.Press(Key::Enter); },
        [&] { object.Get<CanvasGroup>()->SetInteractable(false); },
        [&] { object.SetActive(false); },
    };
    // The third way leaves the group disabled, so each round enables it again. Nothing reactivates
    // the object, so the fourth way has to stay last.
    for (const auto& leave : ways) {
        object.Get<CanvasGroup>()->SetInteractable(true);
        visitor.Click(object);
        ASSERT_TRUE(field.IsFocused());
        leave();
        visitor.Send(TextEvent{"x"});
        EXPECT_FALSE(Input::Get().TextInputOn());
    }
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace Engine::UI
