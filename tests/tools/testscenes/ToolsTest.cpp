#include "framework/host/tools/DateTool.h"
#include "tests/engine/support/EngineTest.h"
#include "tools/service/Server.h"
#include "tools/testscenes/HttpWebClient.h"
#include "tools/testscenes/SectionRecords.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(FeedbackInfoTest, ShowsATimeThatItCannotReadAsItIs) {
    BK6::FeedbackInfo info;
    for (const char* time : {"", "昨天", "99999999999999999"}) {
        info.add_time = time;
        EXPECT_THAT(info.ToString(), AllOf(HasSubstr("类型文本"), EndsWith(std::string("征集时间：") + time)));
    }
    info.audio_path = "a.ogg";
    info.add_time = std::to_string(ZellStage::Runtime::ZellTools::DateTool::DateTimeToTimeStamp({2020, 3, 4, 5, 6, 7}));
    EXPECT_THAT(info.ToString(), AllOf(HasSubstr("类型音频"), EndsWith("2020/03/04 05:06:07")));
}

using HttpWebClientTest = Testing::EngineTest;

TEST_F(HttpWebClientTest, CallsBackOnlyWithAReply) {
    Service::Server server(Service::Options::ForApp(R"({"ProgramName": "a", "ProgramKey": "b"})", folder / "service"));
    std::vector<std::string> replies;
    for (const char* path : {"/api/version", "/nowhere"}) {
        GM::HttpWebClient::Post(server.Address() + path, "{}", 60, [&](auto& text) { replies.push_back(text); });
    }
    EXPECT_THAT(replies, testing::ElementsAre(HasSubstr("code")));
    EXPECT_EQ(server.TakeRequests().at(0).contentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(log.Contains("404"));
}

} // namespace
