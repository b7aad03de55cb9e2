/*
 * Checks the UI component mostly through the exact order of the hooks that its panels run.
 * Opening, closing, refocusing or pausing a group makes the group walk its panels from front to
 * back and tell each one only what has changed for it. Closed panels return to a pool in the next
 * tick and can be opened again from there. The last test has hooks change the group in the middle
 * of such a walk.
 */
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/framework/presentation/host/PresentationTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class UITest : public PresentationTest {
protected:
    UIPanel* Open(const std::string& name, bool pauseCovered = false, const char* group = "Default") {
        const int id = ui->OpenUIPanel("Assets/" + name + ".template", group, 0, pauseCovered, nullptr);
        Settle();
        return ui->GetUIPanel(id);
    }

    // The success and closing events are recorded from the start, so the counts in a test include
    // each panel that it opened or closed through Open().
    std::vector<OpenUIPanelSuccessEventArgs>& opened = Record<OpenUIPanelSuccessEventArgs>(MsgEvent::UI::OpenUISuccess);
    std::vector<OpenUIPanelFailureEventArgs>& failed = Record<OpenUIPanelFailureEventArgs>(MsgEvent::UI::OpenUIFailure);
    std::vector<CloseUIPanelCompleteEventArgs>& closed =
        Record<CloseUIPanelCompleteEventArgs>(MsgEvent::UI::CloseUIComplete);
};

TEST_F(UITest, PanelsCoverPauseAndRevealEachOther) {
    UIPanel* a = Open("A");
    UIPanel* b = Open("B");
    EXPECT_EQ(trace.Take(), "A.init A.enter A.resume A.reveal B.init B.enter B.resume B.reveal A.cover");
    EXPECT_EQ(Tick(), "B.tick A.tick");

    // Pauses what it covers. A gets "pause" but no second "cover", because B covered it already;
    // paused panels are inactive and get no ticks.
    UIPanel* c = Open("C", true);
    EXPECT_THAT(trace.Take(), testing::EndsWith("C.reveal B.cover B.pause A.pause"));
    EXPECT_EQ(Tick(), "C.tick");
    EXPECT_FALSE(b->Owner().IsActive());

    // A moves to the front. B stays paused, since C is still above it.
    ui->RefocusUIPanel(a);
    EXPECT_EQ(trace.Take(), "A.resume A.reveal C.cover A.refocus");
    EXPECT_EQ((std::array{a->DepthInUIGroup(), c->DepthInUIGroup(), b->DepthInUIGroup()}), (std::array{3, 2, 1}));

    // C was covered already, so it is only paused before its exit. B resumes but is not revealed,
    // as A still covers it.
    ui->CloseUIPanel(c);
    EXPECT_EQ(trace.Take(), "C.pause C.exit B.resume");
    ui->GetUIGroup("Default")->SetPause(true);
    EXPECT_EQ(trace.Take(), "A.cover A.pause B.pause");
    // The paused group ticks no panel; what remains is the recycling of C, put off from its close.
    EXPECT_EQ(Tick(), "C.recycle");
}

TEST_F(UITest, APanelFillsTheScreenUnderItsGroupsCanvas) {
    Engine::SceneObject& panel = Open("A", false, "Dialog")->Owner();
    EXPECT_EQ(panel.Path(), "Framework/Screen/UIGroup - Dialog/A");
    EXPECT_EQ(panel.Get<Engine::UI::RectTransform>()->ScreenRect(),
              Engine::Rect::FromMinMax({0, 0}, Engine::Screen::Size()));
    // The group's depth of 2 becomes a sorting order of 2000, while "Default", without a depth,
    // leaves the sorting to its parent canvas.
    EXPECT_EQ(panel.Parent()->Get<Engine::UI::Canvas>()->SortingOrder(), 2000);
    EXPECT_FALSE(panel.Require<Engine::UI::Canvas>("../../UIGroup - Default")->OverridesSorting());
    EXPECT_FALSE(ui->AddUIGroup("Dialog"));
}

TEST_F(UITest, AnInstanceIsReusedFromTheTickAfterItsClose) {
    UIPanel* first = Open("A");
    ui->CloseUIPanel(first, ui);
    // The closed instance has not been recycled yet, so this has to make a second one. Settling
    // afterwards puts the first into the pool.
    EXPECT_NE(Open("A"), first);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0].SerialId, 1);
    EXPECT_EQ(closed[0].UserData, ui);

    trace.Take();
    // The pooled instance is there at once, without a step, even for another group, and skips
    // "init". Only the event still waits for the next step.
    const int id = ui->OpenUIPanel("Assets/A.template", "Dialog", sounds);
    EXPECT_EQ(ui->GetUIPanel(id), first);
    EXPECT_EQ(trace.Take(), "A.enter A.resume A.reveal");
    EXPECT_EQ(opened.size(), 2);
    Step();
    EXPECT_THAT(opened.at(2), testing::FieldsAre(first, 0, Base::UserData(sounds)));
}

TEST_F(UITest, BadAssetsGiveTheFailureEventAndCancelledLoadsNothing) {
    EXPECT_REFUSED(ui->OpenUIPanel("Assets/A.template", "Nowhere"), "UI分组 'Nowhere' 不存在");
    EXPECT_REFUSED(ui->CloseUIPanel(77), "'77'");
    // The refused call above used up no serial id, so this is the first.
    EXPECT_EQ(ui->OpenUIPanel("Assets/Missing.template", "Default"), 1);
    ui->OpenUIPanel("Assets/Note.txt", "Default");
    const int cancelled = ui->OpenUIPanel("Assets/A.template", "Default");
    EXPECT_TRUE(ui->IsLoadingUIPanel("Assets/A.template"));
    ui->CloseUIPanel(cancelled);
    EXPECT_FALSE(ui->IsLoadingUIPanel(cancelled));
    Settle();

    ASSERT_EQ(failed.size(), 2);
    EXPECT_THAT(failed[0].ErrorMessage, HasSubstr("加载UI资源失败, 资源名称 'Assets/Missing.template'"));
    EXPECT_THAT(failed[1].ErrorMessage, HasSubstr("Template"));
    // Cancelling a load is not a close: the panel was never open, so neither event may come.
    EXPECT_TRUE(opened.empty() && closed.empty());
    EXPECT_EQ(LoadCount("Assets/Note.txt") + LoadCount("Assets/A.template"), 0);
}

TEST_F(UITest, HooksMayCloseOpenAndThrowInTheMiddleOfAWalk) {
    UIPanel* a = Open("A");
    UIPanel* b = Open("B");
    UIPanel* c = Open("C");
    // C closes B, and B's pause hook closes it again. B must still exit only once, its exception
    // is logged, and the walk goes on to A without ticking B.
    trace.Once("C.tick", [&] { ui->CloseUIPanel(b); });
    trace.Once("B.pause", [&] { ui->CloseUIPanel(b); });
    trace.ThrowAt("B.exit");
    EXPECT_EQ(Tick(), "C.tick B.pause B.exit A.tick");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("UI界面 '[2]Assets/B.template' OnExit 错误 'boom'."));
    // Recycles B, so that the hook below can open it from the pool within the walk, without
    // waiting for a load.
    Step();

    // The refresh that the hook overtakes must not go on to reveal the panel that is now behind.
    ui->GetUIGroup("Default")->SetPause(true);
    trace.Take();
    trace.Once("C.resume", [&] { ui->OpenUIPanel("Assets/B.template", "Default", 0, true, nullptr); });
    ui->GetUIGroup("Default")->SetPause(false);
    EXPECT_EQ(trace.Take(), "C.resume B.enter B.resume B.reveal C.pause");

    // B is in front and closes first, and its hook takes the other two away from under the loop.
    // With the earlier close of B that makes four events, so none is closed twice.
    trace.Once("B.exit", [&] { ui->CloseUIPanel(a), ui->CloseUIPanel(c); });
    ui->CloseAllLoadedUIPanels();
    Step();
    EXPECT_EQ(closed.size(), 4);
}

} // namespace
} // namespace Testing
