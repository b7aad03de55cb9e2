/*
 * Sends web requests, form posts and pings through the components and checks their events,
 * callbacks and logged errors. Requests go to a local server that can be told to fail, and their
 * outcomes are recorded by the fixture. Tests add their requests first and then step frames until
 * the expected number of outcomes is in. Errors that a test provokes are taken from the log, often
 * to be compared with what was expected.
 */
#include "base/File.h"
#include "framework/host/tools/FileTool.h"
#include "framework/resource/host/NetworkComp.h"
#include "framework/resource/host/WebRequestComp.h"
#include "tests/framework/resource/transfer/TransferTest.h"

#include <netinet/in.h>
#include <unistd.h>

namespace ZellStage::Runtime {
namespace {

using Id = ZellFramework::MsgEvent::WebRequest;
using testing::ElementsAre;
using testing::HasSubstr;

class WebRequestTest : public TransferTest {
protected:
    WebRequestTest() {
        Record(Id::WebRequestSuccess, successes);
        Record(Id::WebRequestFailure, failures);
    }

    WebRequestComp* requests = root->Get<WebRequestComp>();
    std::vector<WebRequestSuccessEventArgs> successes;
    std::vector<WebRequestFailureEventArgs> failures;
};

TEST_F(WebRequestTest, RunsByPriorityAndHandsBackTheCallersUserData) {
    // Added first but without a priority, so it must run last: the missing file has 9 and the
    // version call 5. That makes the version call the second request and the second success the
    // late one.
    const int late = requests->AddWebRequest(server.Put("late", "1"), root);
    requests->AddWebRequest(server.Address() + "/api/version", Base::ToBytes("a=鼓"), nullptr, 5);
    requests->AddWebRequest(server.Address() + "/files/missing", requests, 9);
    ASSERT_TRUE(StepUntil([&] { return successes.size() == 2; }));

    EXPECT_EQ(failures.at(0).UserData, requests);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("错误信息 'HTTP 404'")));
    // The equals sign is escaped too, and the character becomes its three UTF-8 bytes.
    EXPECT_EQ(server.TakeRequests().at(1).body, "a%3D%E9%BC%93");
    EXPECT_EQ(successes[1].SerialId, late);
    EXPECT_EQ(successes[1].UserData, root);
    EXPECT_EQ(Base::AsText(successes[1].GetWebResponseBytes()), "1");
}

TEST_F(WebRequestTest, AReplyPastTheBoundThatItsCallerNamesFailsNamingIt) {
    constexpr std::size_t kBound = 1000;
    const std::string whole(kBound, 'a');
    requests->AddWebRequest(server.Put("whole", whole), kBound, root);
    // The bound is inclusive: 1000 bytes pass above, and one more fails here.
    requests->AddWebRequest(server.Put("over", whole + "a"), kBound, root);
    // The service's answer to a badly signed call is a short record, but longer than this.
    requests->AddWebRequest(server.Address() + "/api/version", Base::ToBytes("a=1"), 10, root);
    ASSERT_TRUE(StepUntil([&] { return successes.size() + failures.size() == 3; }));

    ASSERT_EQ(successes.size(), 1U);
    EXPECT_EQ(Base::AsText(successes[0].GetWebResponseBytes()), whole);
    ASSERT_EQ(failures.size(), 2U);
    EXPECT_EQ(failures[0].ErrorMessage, "The reply is longer than the 1000 bytes that are kept of it");
    EXPECT_EQ(failures[1].ErrorMessage, "The reply is longer than the 10 bytes that are kept of it");
    log.TakeErrors();
}

TEST_F(WebRequestTest, NeitherATimeOutNorAThrowingHandlerLosesTheAgent) {
    server.Fail("silent", Service::Fault::Silence);
    requests->SetTimeout(1);
    requests->AddWebRequest(server.Put("silent", ""));
    // Longer than the time-out of one second, so the silent request has to fail within it.
    StepSeconds(1.2F);
    EXPECT_EQ(failures.at(0).ErrorMessage, "Timeout");

    requests->SetTimeout(1e30F);
    // Throws on both successes below. They must still be recorded, and the second request must
    // still find an agent.
    requests->Manager().WebRequestSuccess.Add([](const WebRequestSuccessEventArgs&) { throw Base::Error("handler"); });
    requests->AddWebRequest(server.Put("a", ""));
    requests->AddWebRequest(server.Put("b", ""));
    EXPECT_TRUE(StepUntil([&] { return successes.size() == 2; }));
    // One error from the time-out and one from each throw.
    EXPECT_EQ(log.TakeErrors().size(), 3U);
}

TEST_F(WebRequestTest, AFailedFormPostLeavesItsReplyInAFile) {
    Engine::HttpForm form;
    form.AddField("a", "b");
    for (const bool fails : {false, true}) {
        // A count of zero leaves the first round without a fault, so it gets a reply; the second
        // round gets the error page and a null reply.
        server.Fail("api", Service::Fault::ErrorPage, fails ? 1 : 0);
        std::optional<bool> hasReply;
        root->Get<NetworkComp>()->Post(server.Address() + "/api/version", Base::UserData::Box(form),
                                       [&](const Base::Bytes* reply) { hasReply = reply != nullptr; });
        ASSERT_TRUE(StepUntil([&] { return hasReply.has_value(); }));
        EXPECT_EQ(hasReply, !fails);
        EXPECT_EQ(server.TakeRequests().at(0).body, "a=b");
    }
    // Taken after both rounds, so the single error also shows that the successful post logged
    // none.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("失败HTTP 500//<html>")));
    EXPECT_THAT(Base::File::ReadText(ZellTools::FileTool::GetCachesDirectoryPath() + "PostErrorInfo.txt"),
                HasSubstr("<html>"));
}

TEST_F(WebRequestTest, APingSucceedsOnlyWhenItIsAnswered) {
    const auto ping = [&](const std::string& address) {
        // Stays empty if no answer comes within the three seconds, which equals neither true nor
        // false and so fails the comparisons below.
        std::optional<bool> answered;
        root->Get<NetworkComp>()->CheckPing(address, [&](bool result) { answered = result; });
        StepSeconds(3);
        return answered;
    };
    // A refused socket is -1, so the larger of the two is negative only if the system grants
    // neither kind. The expected result follows from that, and the test also holds where a process
    // may not ping.
    const int probe = std::max(socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP), socket(AF_INET, SOCK_RAW, IPPROTO_ICMP));
    const bool mayPing = probe >= 0 && close(probe) == 0;
    EXPECT_EQ(ping("127.0.0.1"), mayPing);
    EXPECT_EQ(ping("255.255.255.255"), false) << "a broadcast is not even sent";
    // A host name is not looked up but rejected with an exception.
    EXPECT_THROW(ping("localhost"), Base::Error);
}

} // namespace
} // namespace ZellStage::Runtime
