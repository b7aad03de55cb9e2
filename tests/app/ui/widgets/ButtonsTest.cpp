/*
 * Clicks through the app's button and dropdown widgets and records what their events report,
 * mostly as short strings or lists compared whole. The order of the events, repeated reports and
 * missing ones are thus all part of the expectation. Widgets come from the app's templates or from
 * inline JSON, and simulated time passes where a widget refuses quick clicks or fades. Several
 * handlers change or inspect the widget while it is still raising its event.
 */
#include "app/ui/widgets/BtnToggleController.h"
#include "app/ui/widgets/ButtonExtension.h"
#include "app/ui/widgets/DropdownExtension.h"
#include "app/ui/widgets/ZellDropdown.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/ui/widgets/WidgetsTest.h"

namespace GM {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using ButtonsTest = Testing::WidgetsTest;

class ToggleGroupTest : public Testing::WidgetsTest {
protected:
    // Writes "-i" for a button being unselected and "+i" for one being clicked, so a single string
    // holds the order across both events.
    ToggleGroupTest() {
        group.unSelect.Add([this](int index) { heard += "-" + std::to_string(index); });
        group.beClick.Add([this](int index) { heard += "+" + std::to_string(index); });
    }

    /// An x for each button that has the selected picture.
    [[nodiscard]] std::string Marks() const {
        std::string marks;
        for (const auto& button : group.btns) {
            marks += button->GetImage()->Sprite()->AssetName().ends_with("Selected.png") ? 'x' : '.';
        }
        return marks;
    }

    // The second option is inactive and is left out of the group, so btns has three entries and
    // index 1 is the third child.
    BtnToggleController& group = *Show(R"({
        "components": {"VerticalLayout": {}, "BtnToggleController": {
            "selectSprite": "Assets/GameMain/UI/Common/OptionSelected.png", "oldSprite": "Assets/GameMain/UI/Common/Option.png"}},
        "children": [{"template": "Assets/GameMain/UI/Common/Option.template"},
                     {"template": "Assets/GameMain/UI/Common/Option.template", "active": false},
                     {"template": "Assets/GameMain/UI/Common/Option.template"},
                     {"template": "Assets/GameMain/UI/Common/Option.template"}]})")
                                      .Get<BtnToggleController>();
    std::string heard;
};

TEST_F(ToggleGroupTest, OneButtonIsCurrent) {
    // The first button may look selected while no button is current and none has the selected
    // picture; these are three separate things.
    EXPECT_TRUE(group.btns[0]->LooksSelected());
    EXPECT_EQ(group.CurrentBtn(), nullptr);
    EXPECT_EQ(Marks(), "...");
    visitor.Click(group.btns[1]->Owner());
    visitor.Click(group.btns[1]->Owner());
    // The others are unselected in order before the clicked one is reported. Clicking the current
    // button again repeats the whole sequence.
    EXPECT_EQ(std::exchange(heard, ""), "-0-2+1-0-2+1");
    EXPECT_EQ(Marks(), ".x.");
    EXPECT_FALSE(group.btns[0]->LooksSelected());

    // An index past the end or below zero falls back to the first button. The others are
    // unselected, but no click is reported.
    for (const int outside : {7, -1}) {
        group.Reset(outside);
        EXPECT_EQ(std::exchange(heard, ""), "-1-2");
        EXPECT_EQ(Marks(), "x..");
    }
}

TEST_F(ToggleGroupTest, AHandlerMayClearTheGroup) {
    // Runs after the fixture's own handler, which therefore still notes "-0". The group is then
    // emptied in the middle of its loop, and neither "-1" nor "+2" may follow.
    group.unSelect.Add([this](int) { group.Clear(); });
    visitor.Click(group.btns[2]->Owner());
    EXPECT_EQ(heard, "-0");
    group.Init();
    // The clearing handler is still attached, so any unselecting done here would empty the group
    // once more.
    group.Reset(0);
    EXPECT_TRUE(group.btns.empty());
}

TEST_F(ButtonsTest, TheDropdownKeepsItsChoiceUntilItIsFilledAgain) {
    SceneObject& object = Show(R"({"template": "Assets/GameMain/UI/Common/ZellDropdown.template"})");
    auto& dropdown = *object.Get<ZellDropdown>();
    const SceneObject& list = *object.Find("Viewport");
    std::vector<int> heard;
    int openings = 0;
    dropdown.OnValueChange.Add([&](int index) { heard.push_back(index); });
    dropdown.OnHasSelection.Add([&](ZellDropdown*) { ++openings; });
    const auto fill = [&](const std::vector<std::string>& texts) {
        dropdown.ClearOptions();
        dropdown.AddOptions(texts);
    };
    const auto rows = [&] {
        std::string texts;
        for (const auto* label : list.Find("Rows")->FindAllInChildren<Engine::UI::Text>()) {
            texts += label->GetText();
        }
        return texts;
    };

    fill({"A", "B", "C"});
    // The second round picks the row that is already chosen, and it is reported again. Child(2) is
    // the option with index 1, as the rows begin at the second child.
    for (int i = 0; i < 2; ++i) {
        visitor.Click(object);
        EXPECT_EQ(dropdown.Value(), i);
        visitor.Click(*list.Find("Rows")->Child(2));
        EXPECT_FALSE(list.IsActive());
    }
    EXPECT_THAT(heard, ElementsAre(1, 1));
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "B");

    fill({"D", "E", "F"});
    EXPECT_EQ(rows(), "DEF");
    // Filling again forgets the earlier choice of 1 and shows the first new text.
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "D");
    visitor.Click(object);
    visitor.Click(*list.Find("Rows")->Child(2));
    // Leaving drops the rows, the caption and the list's height, but not the value.
    dropdown.OnExit();
    EXPECT_EQ(rows() + dropdown.CaptionText()->GetText(), "");
    EXPECT_EQ(list.Get<Engine::UI::RectTransform>()->Size().y, 0);
    EXPECT_EQ(dropdown.Value(), 1) << "leaving keeps the choice";
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0) << "emptying rows that were dropped makes them again";
}

TEST_F(ButtonsTest, TheExtendedDropdownMayReportTheSameItemAgain) {
    SceneObject& object = Show(R"({"template": "Assets/GameMain/UI/Common/Dropdown.template", "components": {
        "Dropdown": {"enabled": false}, "DropdownExtension": {"caption": "Text", "list": "List", "options": ["A", "B"]}}})");
    auto& dropdown = *object.Get<DropdownExtension>();
    std::vector<int> heard;
    dropdown.ValueChanged.Add([&](int index) { heard.push_back(index); });
    // The first click changes 0 to 1 and is reported. The second picks the same item and stays
    // silent; the third does so too, but is reported because of alwaysCallback. That makes two
    // reports from three clicks.
    for (const bool always : {false, false, true}) {
        dropdown.SetFields(Base::Value::Map({{"alwaysCallback", always}}));
        visitor.Click(object);
        visitor.Click(object.Require("Dropdown List/Content/Item 1"));
        EXPECT_EQ(dropdown.OpenList(), nullptr);
    }
    EXPECT_THAT(heard, ElementsAre(1, 1));
}

TEST_F(ButtonsTest, ATwoStateButtonFlipsAndRefusesHastyClicks) {
    SceneObject& object = Show(R"({"name": "Play", "template": "Assets/GameMain/UI/Common/ButtonRound.template",
        "components": {"ButtonExtension": {"overrideSprite": "Assets/GameMain/UI/Common/ButtonPause.png"}}})");
    std::vector<bool> flipped;
    // Notes whether the second picture is showing when the event is raised, so the flip must come
    // before the handlers.
    object.Get<ButtonExtension>()->OnClick.Add(
        [&] { flipped.push_back(object.Get<Engine::UI::Image>()->OverrideSprite() != nullptr); });
    // Must neither flip the button nor start the waiting time of the left click that follows.
    visitor.Click(object, Engine::MouseButton::Right);
    // The second click comes half a second after the first and is refused. The third, about 1.1
    // seconds after the first, and the fourth, 1.1 after the third, are taken and give false and
    // true.
    for (const float pause : {0.5F, 0.6F, 1.1F, 0.0F}) {
        visitor.Click(object);
        StepSeconds(pause);
    }
    EXPECT_TRUE(log.Contains("频繁点击了 Play"));
    // Switching off and on restores the first picture and ends the waiting time. The click right
    // after it is therefore taken, and flips to true again instead of to false.
    object.SetActive(false);
    object.SetActive(true);
    visitor.Click(object);
    EXPECT_THAT(flipped, ElementsAre(true, false, true, true));
}

TEST_F(ButtonsTest, ACommonButtonFadesWithThePointer) {
    const SceneObject& object =
        Show(R"({"components": {"RectTransform": {"size": 100}, "Image": {}, "CommonButton": {}}})");
    const Engine::Vec2 on(400, 300);
    const Engine::Vec2 off(5, 5);
    using Button = Engine::MouseButtonEvent;
    // Each step gives an event and the alpha it must settle at: 0.7 under the pointer, 0.6 while
    // pressed, 1 after leaving. A right press changes nothing, and a release sets 0.7 even away
    // from the button.
    const std::pair<Engine::InputEvent, float> steps[] = {
        {Engine::MouseMoveEvent{on}, 0.7F},
        {Button{Engine::MouseButton::Right, true, on}, 0.7F},
        {Button{.position = on}, 0.6F},
        {Button{.down = false, .position = on}, 0.7F},
        {Button{.position = on}, 0.6F},
        {Engine::MouseMoveEvent{off}, 1},
        {Button{.down = false, .position = off}, 0.7F},
    };
    for (const auto& [event, alpha] : steps) {
        visitor.Send(event);
        // Long enough for the fade to finish, as the alpha is compared exactly.
        StepSeconds(0.4F);
        EXPECT_EQ(object.Get<Engine::UI::CanvasGroup>()->Alpha(), alpha);
    }
}

} // namespace
} // namespace GM
