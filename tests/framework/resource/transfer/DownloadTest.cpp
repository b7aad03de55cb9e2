/*
 * Downloads one file from a local HTTP server that can be told to misbehave, and checks the
 * events, the target file and the partial file beside it. The fixture publishes the contents and
 * records the events; Download runs one attempt to its end and checks that it had a single
 * outcome. Most tests cause a fault, look at what is left on the disk, and then expect a further
 * attempt to deliver the whole file. The download counter is tested alone, without a server.
 */
#include "base/File.h"
#include "framework/resource/download/DownloadCounter.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/download/BaseDownloadAgentHelper.h"
#include "tests/framework/resource/transfer/TransferTest.h"
#include "tests/support/TrickleServer.h"

#include <gmock/gmock.h>

namespace ZellStage::Runtime {
namespace {

namespace File = Base::File;
using Id = ZellFramework::MsgEvent::Download;
using Service::Fault;

class DownloadTest : public TransferTest {
protected:
    DownloadTest() {
        // Strings the numbers together, "0123456789101112" and so on, so a piece written at the
        // wrong offset would show in a comparison. The last number added is 22221, which makes the
        // length exactly 100000.
        for (int i = 0; contents.size() < 100'000; ++i) {
            contents += std::to_string(i);
        }
        url = server.Put("file", contents);
        Record(Id::DownloadStart, starts);
        Record(Id::DownloadSuccess, successes);
        Record(Id::DownloadFailure, failures);
    }

    /// True on success.
    bool Download() {
        // The starts are not cleared, so a test that wants the latest has to take the last one.
        successes.clear();
        failures.clear();
        downloads->AddDownload(path, url);
        EXPECT_TRUE(StepUntil([&] { return !successes.empty() || !failures.empty(); }));
        // A second outcome would have two more frames to turn up before they are counted. After
        // that the three agents must be free again, or the attempt has kept one.
        Step(2);
        EXPECT_EQ(successes.size() + failures.size(), 1U);
        EXPECT_EQ(downloads->FreeAgentCount(), 3);
        return failures.empty();
    }
    // Minus one tells a missing partial file from an empty one.
    std::int64_t PartialLength() const { return File::Exists(partial) ? File::Length(partial) : -1; }

    // The base class's constructor has already spawned the root, so its component can be fetched
    // in an initializer.
    DownloadComp* downloads = root->Get<DownloadComp>();
    std::string contents;
    std::string url;
    std::string path = folder / "new/folder/file";
    std::string partial = path + ".download";
    std::vector<DownloadStartEventArgs> starts;
    std::vector<DownloadSuccessEventArgs> successes;
    std::vector<DownloadFailureEventArgs> failures;
};

TEST_F(DownloadTest, ResumesWhereItWasCutOffAndOnlyThenReplacesTheFile) {
    File::Write(path, "old");
    // The fault strikes once, so the second attempt meets a healthy server. It cuts the body at
    // half, 50000 bytes, and the retry has to ask for "bytes=50000-".
    server.Fail("file", Fault::ShortBody, 1);
    EXPECT_FALSE(Download());
    EXPECT_EQ(File::ReadText(path), "old");
    const std::int64_t half = std::ssize(contents) / 2;
    EXPECT_EQ(PartialLength(), half);

    EXPECT_TRUE(Download());
    EXPECT_EQ(server.TakeRequests().back().range, "bytes=" + std::to_string(half) + "-");
    EXPECT_EQ(starts.back().CurrentLength, half);
    EXPECT_EQ(successes.at(0).CurrentLength, std::ssize(contents));
    EXPECT_TRUE(File::ReadText(path) == contents);
    EXPECT_EQ(PartialLength(), -1);
}

TEST_F(DownloadTest, ABadServerNeverSpoilsThePartialFile) {
    struct Case {
        Fault fault;
        bool succeeds;
        std::int64_t partialLeft;
    };
    // The partial file starts with ten right bytes. An error page or a reset must leave just those
    // ten, and a refused range must delete them. A server that ignores the range sends the whole
    // file, which succeeds and leaves no partial file.
    for (const Case& bad : {Case{Fault::ErrorPage, false, 10}, Case{Fault::Reset, false, 10},
                            Case{Fault::RangeNotSatisfiable, false, -1}, Case{Fault::RangeIgnored, true, -1}}) {
        SCOPED_TRACE(static_cast<int>(bad.fault));
        File::Delete(path);
        File::Write(partial, contents.substr(0, 10));
        server.Fail("file", bad.fault, 1);
        EXPECT_EQ(Download(), bad.succeeds);
        EXPECT_EQ(PartialLength(), bad.partialLeft);
        // Only a failed case gets a second attempt, which no longer meets the fault.
        EXPECT_TRUE(bad.succeeds || Download());
        EXPECT_TRUE(File::ReadText(path) == contents);
    }
}

TEST_F(DownloadTest, EveryFailureOfTheDiskIsReportedAndARetrySucceeds) {
    downloads->SetFlushSize(30'000);
    // Each round lets one disk operation fail, the first in round 0, the second in round 1. The
    // count starts at 1 just to enter the loop.
    for (int failing = 0, count = 1; failing < count; ++failing) {
        SCOPED_TRACE(failing);
        File::RemoveFolder(folder / "new");
        count = 0;
        std::optional<File::FaultInjector> disk(
            std::in_place, [&](File::Operation, const std::string&) { return count++ == failing; });
        const bool succeeded = Download();
        // The disk must work again before the retries and the checks below.
        disk.reset();
        EXPECT_EQ(succeeded, count <= failing);
        // A round may end at the operation that failed: in round 0 the count may be 1, which would
        // end the loop. One more keeps it going until a round has no operation left to fail and
        // succeeds.
        count += succeeded ? 0 : 1;
        // A partial file that is whole costs one more attempt: the server refuses its range, and it is deleted.
        EXPECT_TRUE(succeeded || Download() || Download());
        EXPECT_TRUE(File::ReadText(path) == contents);
    }
}

TEST_F(DownloadTest, TheTimeOutMeasuresSilenceAndIsFixedWhenADownloadIsAdded) {
    server.Fail("file", Fault::Stall);
    downloads->SetTimeout(1e6F);
    std::int64_t length = 0;
    downloads->Manager().DownloadUpdate.Add([&](const DownloadUpdateEventArgs& e) { length = e.CurrentLength; });
    // A helper reads its reply only in its own frames. Held back, it makes the first long step silent however soon
    // the server answers; the bytes that come after it must start the count again.
    const auto setReading = [&](bool isReading) {
        for (BaseDownloadAgentHelper* helper : downloads->GetAllDownloadAgentHelpers()) {
            helper->SetEnabled(isReading);
        }
    };
    setReading(false);
    downloads->AddDownload(path, url);
    // Comes after the download was added, so it must not touch it; if it did, the first long step
    // would time out.
    downloads->SetTimeout(0);
    Step();
    runtime->Step(0.6e6F, Engine::Drawing::Skipped);
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(failures.empty());
    setReading(true);
    ASSERT_TRUE(StepUntil([&] { return length == std::ssize(contents) / 2; }));
    // By now 1.2e6 seconds have passed since the start, more than the limit of 1e6, but only 0.6e6
    // since the last bytes. The next such step makes the silence 1.2e6, and that fails.
    runtime->Step(0.6e6F, Engine::Drawing::Skipped);
    Step(2);
    EXPECT_TRUE(failures.empty());
    runtime->Step(0.6e6F, Engine::Drawing::Skipped);
    Step(2);
    EXPECT_EQ(failures.at(0).ErrorMessage, "Timeout");
    EXPECT_EQ(PartialLength(), length);
}

TEST_F(DownloadTest, ADownloadThatTricklesBelowTheFloorFailsAndKeepsWhatCame) {
    // A byte each 100 ms is never silent for the time-out, and would take a minute and a half.
    Testing::TrickleServer trickle(900, std::chrono::milliseconds(100));
    downloads->SetLowSpeedLimit({.bytesPerSecond = 1024, .seconds = 1});
    url = trickle.Address() + "/file";
    EXPECT_FALSE(Download());
    EXPECT_THAT(failures.at(0).ErrorMessage, testing::HasSubstr("too slow"));
    EXPECT_GT(PartialLength(), 0);
    // Some of the sent bytes may not have reached the file when the download is given up, so the
    // two need not be equal.
    EXPECT_LE(PartialLength(), trickle.SentBytes());
}

TEST_F(DownloadTest, AHandlerMayRemoveItsOwnDownload) {
    ZellFramework::IDownloadManager& manager = downloads->Manager();
    int updates = 0;
    manager.DownloadUpdate.Add([&](const DownloadUpdateEventArgs& e) {
        ++updates;
        manager.RemoveDownload(e.SerialId);
    });
    downloads->AddDownload(path, url);
    ASSERT_TRUE(StepUntil([&] { return updates > 0; }));
    Step(5);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(successes.empty() && failures.empty());

    // Otherwise the handler would remove the next download as well.
    manager.DownloadUpdate.Clear();
    EXPECT_TRUE(Download());
    EXPECT_TRUE(File::ReadText(path) == contents);
}

TEST(DownloadCounterTest, AveragesOverItsWindowAndThenForgets) {
    ZellFramework::DownloadCounter counter(1, 10);
    counter.RecordDeltaLength(1000);
    counter.Update(1);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 1000);
    counter.RecordDeltaLength(3000);
    counter.Update(1);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 2000);
    // Ten seconds in, the first 1000 bytes have left the window and 3000 remain over ten seconds,
    // hence 300. One second later they are gone too.
    counter.Update(8);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 300);
    counter.Update(1);
    EXPECT_EQ(counter.CurrentSpeed(), 0);
}

} // namespace
} // namespace ZellStage::Runtime
