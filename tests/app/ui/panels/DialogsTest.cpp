/*
 * Opens the app's own dialog, loading and background templates and uses them as a visitor would.
 * Most dialogs get a record whose actions append to a shared list of answers, so a test sees which
 * button ran, how often and with what data. Clicks go through the simulated visitor and count only
 * after the fade in, so the helper waits before it clicks. The update screen is instantiated
 * directly instead of being opened as a UI panel, and its inner dialog is opened and closed by its
 * own methods.
 */
#include "app/ui/panels/BGVideoPlayer.h"
#include "app/ui/panels/DialogPanels.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "framework/host/FacadeComp.h"
#include "tests/app/ui/panels/PanelsTest.h"

namespace GM {
namespace {

using testing::ElementsAre;

class DialogsTest : public Testing::PanelsTest {
protected:
    /// A record whose actions write down their button and the user data.
    std::shared_ptr<DialogParams> Params(int mode = 0) {
        // The button's name is copied into the action, since the parameter is gone by the time a
        // click comes. With the boxed 7 an answer reads, for example, "confirm7".
        const auto note = [this](std::string button) {
            return
                [=, this](const Base::UserData& data) { answers.push_back(button + std::to_string(data.Cast<int>())); };
        };
        return std::make_shared<DialogParams>(DialogParams{.Mode = mode,
                                                           .Title = "提示",
                                                           .Message = "是否退出?",
                                                           .OnClickConfirm = note("confirm"),
                                                           .OnClickCancel = note("cancel"),
                                                           .OnClickOther = note("other"),
                                                           .UserData = Base::UserData::Box(7)});
    }

    /// Once the dialog has faded in.
    void Click(const Engine::Component& panel, std::string_view path) {
        StepSeconds(0.35F);
        visitor.Click(panel.Owner().Require(path));
    }

    std::vector<std::string> answers;
};

TEST_F(DialogsTest, AnActionRunsOnceAndBeforeTheDialogHasFaded) {
    const auto params = Params();
    params->ConfirmText = "允许";
    auto& dialog = Open<DialogPanel2>(params);
    EXPECT_EQ(TextAt(dialog, "bg/Text_Message"), "是否退出?");
    EXPECT_EQ(TextAt(dialog, "bg/btns2/Button_Comfirm/Text"), "允许");
    EXPECT_EQ(TextAt(dialog, "bg/btns2/Button_Cancel/Text"), "取消");
    Click(dialog, "bg/btns2/Button_Comfirm");
    // Clicks without the helper's wait, while the dialog is fading out after the first answer. The
    // cancel action must not run as well.
    visitor.Click(dialog.Owner().Require("bg/btns2/Button_Cancel"));
    EXPECT_THAT(answers, ElementsAre("confirm7"));
    EXPECT_TRUE(dialog.Available());
    StepSeconds(0.4F);
    EXPECT_FALSE(dialog.Available());

    // Opened again with no record, it remembers nothing and can still be closed.
    ASSERT_EQ(&Open<DialogPanel2>(), &dialog);
    EXPECT_TRUE(log.Contains("DialogParams is invalid."));
    EXPECT_EQ(TextAt(dialog, "bg/btns2/Button_Comfirm/Text"), "确定");
    Click(dialog, "bg/btns2/Button_Comfirm");
    StepSeconds(0.4F);
    EXPECT_FALSE(dialog.Available());
    EXPECT_EQ(answers.size(), 1);
}

// A dialog opens under the finger that asked for it; the second tap of a quick double tap must not answer it. Each
// kind is opened twice: the first opening finds the template's canvas group, the second the one that closing left.
TEST_F(DialogsTest, ADialogTakesNoClickUntilItHasFadedIn) {
    const auto params = Params();
    const auto tapTwiceThenWait = [&](const Engine::Component& dialog, std::string_view button) {
        answers.clear();
        // Taps at once and again after 0.15 seconds, both during the fade in. The click that
        // follows comes 0.35 seconds later, half a second after the opening, and must be the only
        // one to count.
        for (const float after : {0.0F, 0.15F}) {
            StepSeconds(after);
            visitor.Click(dialog.Owner().Require(button));
        }
        EXPECT_TRUE(answers.empty()) << dialog.Owner().Name();
        Click(dialog, button);
        EXPECT_THAT(answers, ElementsAre("confirm7")) << dialog.Owner().Name();
    };
    for (int opening = 0; opening < 2; ++opening) {
        tapTwiceThenWait(Open<DialogPanel2>(params), "bg/btns2/Button_Comfirm");
        // Lets the answered dialog fade out completely, so that the next round opens it anew.
        StepSeconds(0.4F);
    }

    // Made only now, as it covers the screen.
    const Base::Ref screen =
        Instantiate(*Engine::Assets::Load<Engine::Template>("Assets/GameMain/UI/UpdateResourcePanel.template"));
    auto& update = *screen->Require<UpdateResourcePanel>();
    for (int opening = 0; opening < 2; ++opening) {
        update.OpenDialog2(*params);
        tapTwiceThenWait(update, "Panel/DialogPanel2/bg/btns2/Button_Comfirm");
        // The update dialog does not close when its button is clicked, so each round closes it by
        // hand.
        update.CloseDialog2();
    }
}

TEST_F(DialogsTest, TheModeDecidesWhichButtonsCanBeClicked) {
    // The single button and the third one share the middle.
    for (const auto& [mode, button] : {std::pair(3, "bg/btns3/Button_Other"), std::pair(2, "bg/btns2/Button_Cancel"),
                                       std::pair(1, "bg/btns3/Button_Other"), std::pair(0, "bg/btns3/Button_Other")}) {
        Click(Open<DialogPanel>(Params(mode)), button);
        StepSeconds(0.3F);
    }
    EXPECT_THAT(answers, ElementsAre("other7", "cancel7", "confirm7"));
}

TEST_F(DialogsTest, ADialogThatPausesTheGameStillFadesInAndOut) {
    // A speed other than 1 shows that closing restores the former speed and does not just set the
    // normal one. As the scale is 0 in between, the fades have to run on unscaled time.
    GameFacade::Facade()->SetGameSpeed(2);
    const auto params = Params();
    params->PauseGame = true;
    auto& dialog = Open<DialogPanel1>(params);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Click(dialog, "bg/btns1/Button_Comfirm");
    StepSeconds(0.4F);
    EXPECT_THAT(answers, ElementsAre("confirm7"));
    EXPECT_EQ(Engine::Time::Scale(), 2);
}

TEST_F(DialogsTest, ThePulseEndsWithTheDialog) {
    auto& dialog = Open<WebGLClickPanel>(Params());
    const auto* caption = dialog.Owner().Require<Engine::UI::CanvasGroup>("bg/btns1/Button_Comfirm/Text");
    StepSeconds(0.5F);
    // The pulse has dimmed the caption by now. An alpha that is unchanged 0.3 seconds after the
    // close means that nothing animates it any longer; the caption can still be read because the
    // closed instance is kept.
    const float alpha = caption->Alpha();
    EXPECT_LT(alpha, 0.6);
    dialog.Close(true, {});
    StepSeconds(0.3F);
    EXPECT_EQ(caption->Alpha(), alpha);
}

TEST_F(DialogsTest, TheLoadingRowIsLaidOutInTheSecondFrameAfterANewText) {
    auto& panel = Open<LoadingPanelH>();
    const auto* row = panel.Owner().Require<Engine::UI::HorizontalLayout>("bg/Description");
    panel.SetProgress(0.5F, "正在构建互动场景...");
    EXPECT_EQ(TextAt(panel, "bg/circle/Text_Progress"), "50%");
    EXPECT_EQ(panel.Owner().Require<Engine::UI::Image>("bg/circle/circle_Progress")->FillAmount(), 0.5F);
    Step();
    EXPECT_FALSE(row->IsEnabled());
    Step();
    // Gives the same text with a new progress. The row was switched on again by the second step,
    // and progress alone leaves it on.
    panel.SetProgress(0.6F, "正在构建互动场景...");
    EXPECT_TRUE(row->IsEnabled());

    panel.Close();
    Step();
    // The reopened panel must not show the 60% from its last use.
    EXPECT_EQ(TextAt(Open<LoadingPanelH>(), "bg/circle/Text_Progress"), "0%");
}

TEST_F(DialogsTest, TheUpdateDialogStaysOpenAndMayBeDestroyedByItsOwnButton) {
    const Base::Ref screen =
        Instantiate(*Engine::Assets::Load<Engine::Template>("Assets/GameMain/UI/UpdateResourcePanel.template"));
    auto& panel = *screen->Require<UpdateResourcePanel>();
    const auto params = Params();
    // The action destroys the screen that holds the clicked button, so the panel must not touch
    // itself after calling it. The test does not use the panel after that click either; the
    // reference to the screen then reads as null.
    params->OnClickCancel = [&](const Base::UserData&) { DestroyImmediate(screen); };
    panel.OpenDialog2(*params);
    Click(panel, "Panel/DialogPanel2/bg/btns2/Button_Comfirm");
    EXPECT_THAT(answers, ElementsAre("confirm7"));
    // The description is hidden as long as the dialog is open, also after an answer, and returns
    // only with CloseDialog2.
    EXPECT_FALSE(screen->Find("Panel/Description")->IsActive());
    panel.CloseDialog2();
    EXPECT_TRUE(screen->Find("Panel/Description")->IsActive());

    panel.OpenDialog2(*params);
    Click(panel, "Panel/DialogPanel2/bg/btns2/Button_Cancel");
    EXPECT_FALSE(screen);
}

TEST_F(DialogsTest, TheOtherTemplatesFitTheirPanels) {
    // The text, texture and slider come from the real templates, so a renamed child or an unset
    // field shows up here.
    EXPECT_EQ(TextAt(Open<DialogPanel0>(Params()), "bg/Text_Title"), "提示");
    EXPECT_NE(Open<BGVideoPlayer>().GetBGTex(), nullptr);
    auto& loading = Open<SceneLoadingPanel>();
    loading.SetProgress(0.25F, "加载中");
    EXPECT_EQ(loading.Owner().Require<Engine::UI::Slider>("bg/Slider_Progress")->Value(), 0.25F);
}

} // namespace
} // namespace GM
