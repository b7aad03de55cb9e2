/*
 * Checks the text of a feedback record, the callback of the web client and two test scenes. The
 * record is tested as a plain value, and the client against a Server that the test creates in its
 * own folder. The scene tests launch the app with a scene named in its arguments, wait for a log
 * line before they touch any object, then call the scene's components directly and quit.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/host/tools/DateTool.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/journeys/player/AppUnderTest.h"
#include "tools/service/Server.h"
#include "tools/testscenes/HttpWebClient.h"
#include "tools/testscenes/SectionRecords.h"
#include "tools/testscenes/TestHomeWeb.h"
#include "tools/testscenes/TestSituationPanel.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(FeedbackInfoTest, ShowsATimeThatItCannotReadAsItIs) {
    BK6::FeedbackInfo info;
    // The last value is all digits and fits in 64 bits, so being a number is not enough to be
    // shown as a date. With audio_path still unset, the record counts as text.
    for (const char* time : {"", "昨天", "99999999999999999"}) {
        info.add_time = time;
        EXPECT_THAT(info.ToString(), AllOf(HasSubstr("类型文本"), EndsWith(std::string("征集时间：") + time)));
    }
    info.audio_path = "a.ogg";
    // Month, day and time are single digits here, so the expected ending also checks the padding:
    // 3 becomes 03.
    info.add_time = std::to_string(ZellStage::Runtime::ZellTools::DateTool::DateTimeToTimeStamp({2020, 3, 4, 5, 6, 7}));
    EXPECT_THAT(info.ToString(), AllOf(HasSubstr("类型音频"), EndsWith("2020/03/04 05:06:07")));
}

using HttpWebClientTest = Testing::EngineTest;

TEST_F(HttpWebClientTest, CallsBackOnlyWithAReply) {
    Service::Server server(Service::Options::ForApp(R"({"ProgramName": "a", "ProgramKey": "b"})", folder / "service"));
    std::vector<std::string> replies;
    for (const char* path : {"/api/version", "/nowhere"}) {
        // Nothing waits between the posts and the checks, so the callback must have run by the
        // time Post returns.
        GM::HttpWebClient::Post(server.Address() + path, "{}", 60, [&](auto& text) { replies.push_back(text); });
    }
    // Two posts give one reply: "/nowhere" leaves only its 404 in the log.
    EXPECT_THAT(replies, testing::ElementsAre(HasSubstr("code")));
    // The form type is expected even though the body is JSON.
    EXPECT_EQ(server.TakeRequests().at(0).contentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(log.Contains("404"));
}

TEST(TestScenesTest, TheHomePageHostTellsOfAMessageOnceItHasHandledIt) {
    Testing::AppUnderTest app({"--scene", "TestHomeWeb"});
    app.Launch();
    app.visitor.WaitLog("加载完成:");
    auto* host = Engine::Scenes::FindObject("Web")->Get<GM::TestHomeWeb>();
    std::vector<std::string> told;
    host->WebSendMassage.Add(host, [&](const std::string& path) {
        // Checked inside the callback, since after the loop the log would hold the line whichever
        // came first.
        EXPECT_TRUE(app.log.Contains("刷新:" + path)) << "told before it was handled";
        told.push_back(path);
    });
    for (const char* page : {"#tonggu", "#privacy"}) {
        app.visitor.ClickWeb(page);
        app.visitor.WaitLog("加载完成:"); // The drum's page, which reloads first, as the home page does.
    }
    EXPECT_THAT(told, testing::ElementsAre("tonggu", "privacy"));
    app.Quit();
}

TEST(TestScenesTest, TheSituationPanelHidesItself) {
    Testing::AppUnderTest app({"--scene", "TestTimeline"});
    app.Launch();
    app.visitor.WaitLog("Group: ");
    Engine::SceneObject& object = *Engine::Scenes::FindObject("SituationPanel");
    auto* panel = object.Get<GM::TestSituationPanel>();
    // Hiding comes first, so the second pass proves that Show restores all three values rather
    // than finding them untouched.
    for (const bool shown : {false, true}) {
        shown ? panel->Show() : panel->Hide();
        const auto* group = object.Get<Engine::UI::CanvasGroup>();
        EXPECT_EQ(group->Alpha(), shown ? 1 : 0);
        EXPECT_EQ(group->Interactable(), shown);
        // At alpha 0 a group can still catch clicks meant for what lies behind it, so this must be
        // switched along with the alpha.
        EXPECT_EQ(group->BlocksRaycasts(), shown);
    }
    app.Quit();
}

} // namespace
