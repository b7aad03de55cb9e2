/*
 * Covers what panels have in common: fades, closing, pausing under another panel, sorting depth,
 * stacked pages, fonts and the safe area. Most tests write a small panel as JSON and open it in
 * the group "Popup", then step time and read the alpha and the input blocking of its canvas group.
 * Some keep using a panel after it has closed, which works because the UI holds on to closed
 * instances for reuse. Fonts and UI panels are reached through the global GameFacade, and the last
 * font check shuts it down.
 */
#include "app/ui/media/DefaultPicPlayer.h"
#include "app/ui/panels/DialogPanels.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/SafeAreaRect.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "framework/host/EventComp.h"
#include "tests/app/ui/panels/PanelsTest.h"

namespace GM {
namespace {

using Engine::UI::CanvasGroup;

class BaseCanvasPanelTest : public Testing::PanelsTest {
protected:
    static constexpr auto kFading = R"({"components": {"BaseCanvasPanel": {"fadeInTime": 0.5, "fadeOutTime": 0.5}}})";

    // Opening a panel gives it a canvas group even if the JSON names none, as in kFading; both
    // helpers depend on that.
    static float Alpha(const BaseCanvasPanel& panel) { return panel.Owner().Get<CanvasGroup>()->Alpha(); }
    static bool TakesInput(const BaseCanvasPanel& panel) { return panel.Owner().Get<CanvasGroup>()->BlocksRaycasts(); }
};

TEST_F(BaseCanvasPanelTest, ACloseDuringTheFadeInTurnsRoundAndClosesOnce) {
    BaseCanvasPanel& panel = OpenJson(kFading);
    StepSeconds(0.25F);
    // The value is kept because the fade out starts from here and not from 1. It takes its full
    // half second, so after a quarter of a second half of this value is left, about 0.27 from
    // 0.55.
    const float reached = Alpha(panel);
    EXPECT_NEAR(reached, 0.55, 0.1);
    panel.Close();
    EXPECT_FALSE(TakesInput(panel));
    StepSeconds(0.25F);
    EXPECT_NEAR(Alpha(panel), reached / 2, 0.05);
    panel.Close();
    StepSeconds(0.4F);
    EXPECT_TRUE(panel.Available()) << "the second close began the fade again";
    StepSeconds(0.2F);
    EXPECT_FALSE(panel.Available());
    panel.Close(true, {});
}

TEST_F(BaseCanvasPanelTest, OnlyTheShortCloseStandsThePanelInForANoneSender) {
    // Shared and captured by value, since the handler is not unregistered and may be called after
    // this test's locals are gone.
    auto heard = std::make_shared<std::vector<Base::UserData>>();
    GameFacade::Event()->Register(ZellFramework::MsgEvent::UI::CloseUIComplete,
                                  [heard](Base::Object*, const ZellFramework::CloseUIPanelCompleteEventArgs& e) {
                                      heard->push_back(e.UserData);
                                  });
    enum class Heard { Panel, Sender, None };
    // Any object other than the panel would do; it only has to be told apart from the panel and
    // from empty data.
    const Base::UserData sender(GameFacade::UI().Get());
    // The lambdas capture nothing so that they convert to plain function pointers; the sender
    // therefore comes in as an argument. With no argument the panel names itself, while explicitly
    // empty data stays empty.
    const std::pair<void (*)(BaseCanvasPanel&, const Base::UserData&), Heard> cases[] = {
        {[](BaseCanvasPanel& panel, const Base::UserData&) { panel.Close(); }, Heard::Panel},
        {[](BaseCanvasPanel& panel, const Base::UserData& given) { panel.Close(given); }, Heard::Sender},
        {[](BaseCanvasPanel& panel, const Base::UserData&) { panel.Close(true, {}); }, Heard::None},
        {[](BaseCanvasPanel& panel, const Base::UserData&) { panel.Close(false, {}); }, Heard::None},
        {[](BaseCanvasPanel& panel, const Base::UserData& given) { panel.Close(true, given); }, Heard::Sender},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        BaseCanvasPanel& panel = OpenJson(R"({"components": {"BaseCanvasPanel": {}}})");
        const auto [close, expected] = cases[i];
        close(panel, sender);
        Step();
        // Requires one event for each close, no more and no fewer. It stops the test on failure
        // because back() must not be called on an empty list.
        ASSERT_EQ(heard->size(), i + 1);
        const Base::UserData wanted = expected == Heard::Panel    ? Base::UserData(&panel)
                                      : expected == Heard::Sender ? sender
                                                                  : Base::UserData();
        EXPECT_EQ(heard->back(), wanted) << "case " << i;
    }
}

TEST_F(BaseCanvasPanelTest, AMediaPlayerIgnoresTheFadesOfItsTemplate) {
    BaseCanvasPanel& player = OpenJson(R"({"components": {"DefaultPicPlayer": {"fadeInTime": 0.5, "fadeOutTime": 0.5}},
        "children": [{"name": "RawImage_Content", "components": {"RawImage": {}}}]})");
    // No time is stepped here: with the template's half second in force, the alpha would still be
    // near 0.
    EXPECT_EQ(Alpha(player), 1);
    EXPECT_TRUE(TakesInput(player));
    player.Close();
    Step();
    EXPECT_FALSE(player.Available());
}

TEST_F(BaseCanvasPanelTest, NoFadeOutlivesAPanelThatIsClosedFromOutside) {
    BaseCanvasPanel& leaving = OpenJson(kFading);
    BaseCanvasPanel& arriving = OpenJson(kFading);
    leaving.Close();
    // Closes both panels, one in the middle of its fade out and one in its fade in. The second
    // would have reached alpha 1 and taken input within the following second if its fade had gone
    // on.
    GameFacade::UI()->CloseAllLoadedUIPanels();
    StepSeconds(1);
    EXPECT_EQ(Alpha(arriving), 0);
    EXPECT_FALSE(TakesInput(arriving));
}

TEST_F(BaseCanvasPanelTest, PausingHidesAPanelButDoesNotLoseItsClose) {
    BaseCanvasPanel& below = OpenJson(kFading);
    // The flag makes this panel pause those it covers. The lower one is still fading in at that
    // moment, and must stay hidden even after the time for its fade has passed.
    OpenJson(kFading, true);
    StepSeconds(1);
    EXPECT_EQ(Alpha(below), 0);
    EXPECT_FALSE(TakesInput(below));
    GameFacade::UI()->CloseUIPanel(GameFacade::UI()->GetUIGroup("Popup")->CurrentUIPanel()->SerialId());
    StepSeconds(1);
    EXPECT_EQ(Alpha(below), 1);
    EXPECT_TRUE(TakesInput(below));

    below.Close();
    // Covers the panel while its fade out is still running. Pausing hides it at once, yet the
    // pending close must be completed after the cover has gone.
    BaseCanvasPanel& above = OpenJson(kFading, true);
    Step(2);
    EXPECT_EQ(Alpha(below), 0);
    above.Close(true, {});
    StepSeconds(1);
    EXPECT_FALSE(below.Available());
}

TEST_F(BaseCanvasPanelTest, NestedCanvasesKeepTheirOffsets) {
    BaseCanvasPanel& panel = OpenJson(R"({"components": {"BaseCanvasPanel": {}, "Canvas": {"sortingOrder": 5}},
        "children": [{"name": "List", "active": false, "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 15}}}]})");
    EXPECT_EQ(Alpha(panel), 1);
    // Read as 2 x 1000 for the group, 1 x 100 for the panel's place in it and 5 from its own
    // canvas.
    EXPECT_EQ(panel.Depth(), 2105);
    panel.OnDepthChanged(2, 3);
    // The same depth twice must give the same order: 2000 + 300 + 5 = 2305, and 2315 for the
    // nested canvas with its 15. Adding to the current order instead of the original offset would
    // drift. The nested canvas is inactive and is still adjusted.
    panel.OnDepthChanged(2, 3);
    EXPECT_EQ(panel.Depth(), 2305);
    EXPECT_EQ(panel.Owner().Require<Engine::UI::Canvas>("List")->SortingOrder(), 2315);
}

TEST_F(BaseCanvasPanelTest, PagesStack) {
    BaseCanvasPanel& panel =
        OpenJson(R"({"components": {"BaseCanvasPanel": {}}, "children": [{"name": "A"}, {"name": "B"}]})");
    Engine::SceneObject* a = panel.Owner().Find("A");
    Engine::SceneObject* b = panel.Owner().Find("B");
    // The JSON gives the pages no canvas group, so this is called only after both have been
    // opened, and not after b is destroyed.
    const auto shown = [&] { return std::pair(a->Get<CanvasGroup>()->Alpha(), b->Get<CanvasGroup>()->Alpha()); };
    panel.OpenChildPanel(a, false);
    EXPECT_FALSE(panel.AddChildPanel(a));
    // With false the page below stays visible; with true, further down, it is hidden.
    panel.OpenChildPanel(b, false);
    EXPECT_EQ(shown(), std::pair(1.0F, 1.0F));
    panel.CloseCurrentChildPanel();
    EXPECT_EQ(panel.CurrentChildPanel(), a);
    EXPECT_THROW(panel.OpenChildPanel(nullptr, true), Base::Error);
    // The refused null page must be rejected before anything is hidden, so A is still shown.
    EXPECT_EQ(shown(), std::pair(1.0F, 0.0F));
    panel.OpenChildPanel(b, true);
    EXPECT_EQ(shown(), std::pair(0.0F, 1.0F));
    // The stack still contains this page, so closing all of them has to cope with one that no
    // longer exists.
    DestroyImmediate(b);
    panel.CloseAllChildPanel();
    EXPECT_EQ(panel.CurrentChildPanel(), nullptr);
}

TEST_F(BaseCanvasPanelTest, TextsGetFontsByTagUntilTheFrameworkGoes) {
    const auto body = Engine::Assets::Load<Engine::UI::Font>("Assets/GameMain/Fonts/Body.ttc");
    const auto title = Engine::Assets::Load<Engine::UI::Font>("Assets/GameMain/Fonts/Title.ttf");
    GameFacade::UI()->AddFont("Font0", body);
    GameFacade::UI()->AddFont("Font1", title);
    // Plain and rich texts have separate tables: Font0 means the body font for a Text and the
    // title font for a RichText. A name can be added only once.
    BaseCanvasPanel::AddFont("Font0", title);
    BaseCanvasPanel::SetDefaultRichTextFont(body);
    EXPECT_THROW(BaseCanvasPanel::AddFont("Font0", body), Base::Error);
    // Null is logged and ignored, so the default stays the body font, as the last child shows.
    BaseCanvasPanel::SetDefaultRichTextFont(nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("SetDefaultRichTextFont:参数字库为null"));

    const BaseCanvasPanel& panel = OpenJson(R"({"components": {"BaseCanvasPanel": {}}, "children": [
        {"tag": "Font0", "active": false, "components": {"Text": {}}}, {"tag": "Player", "components": {"Text": {}}},
        {"components": {"Text": {}}}, {"tag": "Font0", "components": {"RichText": {}}}, {"components": {"RichText": {}}}]})");
    std::vector<std::shared_ptr<Engine::UI::Font>> fonts;
    for (const Engine::SceneObject* child : panel.Owner().Children()) {
        fonts.push_back(child->Get<Engine::UI::Text>()->GetFont());
    }
    EXPECT_THAT(fonts, testing::ElementsAre(body, title, nullptr, title, body));

    // The list holds references of its own and must be emptied before the count. After the
    // shutdown only the local variable may still own the title font, so neither the tables nor the
    // closed panels keep it.
    fonts.clear();
    GameFacade::Shutdown(TypeShutdown::None);
    Step();
    EXPECT_EQ(title.use_count(), 1);
}

TEST_F(BaseCanvasPanelTest, TheSafeAreaFollowsTheScreen) {
    Engine::Screen::SetSize(2400, 1080);
    Engine::Screen::SetSafeInsets({80, 30}, {80, 0});
    const BaseCanvasPanel& panel = OpenJson(R"({"components": {"BaseCanvasPanel": {}}, "children": [
        {"name": "All", "components": {"SafeAreaRect": {}}}, {"name": "Low", "components": {"SafeAreaRect": {"enableBottom": false}}}]})");
    const auto corner = [&](std::string_view name) {
        // Rounded, as scaling the canvas to the screen can leave small fractions.
        return glm::round(panel.Owner().Require<Engine::UI::RectTransform>(name)->ScreenRect().Min());
    };
    EXPECT_EQ(corner("All"), Engine::Vec2(80, 30));
    EXPECT_EQ(corner("Low"), Engine::Vec2(80, 0));
    const SafeAreaRect::SceneParam param = SafeAreaRect::GetSceneParam();
    // The last four are not the rectangle itself, which would be 80, 30, 2240 and 1050. They match
    // halves of the margins: 80 / 2, 30 / 2, (80 + 80) / 2 and (30 + 0) / 2.
    EXPECT_EQ(
        std::tuple(param.screenW, param.screenH, param.safeAreaX, param.safeAreaY, param.safeAreaW, param.safeAreaH),
        std::tuple(2400, 1080, 40, 15, 80, 15));
    Engine::Screen::SetSafeInsets({0, 60}, {0, 60});
    Step();
    EXPECT_EQ(corner("All"), Engine::Vec2(0, 60));
}

TEST_F(BaseCanvasPanelTest, ASecondInstanceAndAnUnknownNameAreRefused) {
    const std::optional<int> first = UIExtension::OpenUIPanel<LoadingPanelH>("Popup", {});
    // Asked in the same frame, so the first one is still loading. After the wait the same request
    // is refused for another reason, with a different message.
    EXPECT_EQ(UIExtension::OpenUIPanel<LoadingPanelH>(), std::nullopt);
    EXPECT_TRUE(log.Contains(" 'LoadingPanelH' 正在加载中"));
    ASSERT_TRUE(StepUntil(UIExtension::GetUIPanel<LoadingPanelH>));
    EXPECT_EQ(UIExtension::OpenUIPanel<LoadingPanelH>(), std::nullopt);
    EXPECT_TRUE(log.Contains(" 'LoadingPanelH' 已存在,不能重复打开"));
    EXPECT_EQ(UIExtension::OpenDrumUI("Nowhere"), std::nullopt);
    EXPECT_TRUE(log.Contains("无法筛选出UI界面 'Nowhere'的行数据"));

    UIExtension::CloseUIGroup("Popup");
    EXPECT_FALSE(GameFacade::UI()->HasUIPanel(first.value()));
}

TEST_F(BaseCanvasPanelTest, AMissingChildIsNamedWithItsPanel) {
    Spawn(R"({"name": "BrokenDialog", "components": {"DialogPanel2": {}}})");
    // Exactly one error is expected, although the object has no children at all.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("BrokenDialog"),
                                                                      testing::HasSubstr("bg/Text_Title"))));
}

} // namespace
} // namespace GM
