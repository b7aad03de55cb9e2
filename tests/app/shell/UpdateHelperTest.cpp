/*
 * Checks the two helpers that update a resource group, the one in sight and the one in the
 * background, and the small functions that count and print their progress. The fixture brings the
 * app to the size question, where the group "Base" is known but not yet stored, and silences the
 * start-up's own handlers. A downloaded file is held until someone invokes its complete callback,
 * and only then stored. Most tests turn on who gives that release, and on what a helper reports
 * before, during and after it.
 */
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/AsyncUpdateResHelper.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "app/shell/services/update/UpdateLengthData.h"
#include "app/shell/services/update/UpdateResHelper.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/host/EventComp.h"
#include "framework/host/ProcedureComp.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "tests/app/shell/ShellTest.h"

namespace GM {
namespace {

class UpdateHelperTest : public ShellTest {
protected:
    // The order matters: the start-up's procedure must have got as far as the size question before
    // its handlers are removed, since it is looked up as the current one.
    UpdateHelperTest() {
        ReachSizeQuestion();
        // The start-up's own update would let every download through.
        GameFacade::Event()->UnRegisterAll(GameFacade::Procedure()->CurrentProcedure());
    }

    // Looks the group up on each call and dereferences the result unchecked, so it may be used
    // only while the app knows the group "Base".
    static ZellFramework::IResourceGroup& Group() { return *GameFacade::Resource()->GetResourceGroup("Base"); }

    /// Runs a background update until it has everything, held back, and drops the helper inside that signal.
    bool DownloadInBackground() {
        // Empty means that no result has come yet, which keeps waiting apart from a failed update.
        std::optional<bool> result;
        auto helper = std::make_unique<AsyncUpdateResHelper>();
        // The result is stored first and the helper dropped last, because nothing may touch the
        // helper after the reset. That the signal survives the loss of its owner is part of what
        // the tests check.
        helper->AllResDownloadComplete.Add([&](const std::string&, bool success) {
            result = success;
            helper->Shutdown();
            helper.reset();
        });
        helper->StartUpdateResources("Base");
        app.visitor.WaitUntil("the background update", [&] { return result.has_value(); });
        return *result;
    }
};

TEST_F(UpdateHelperTest, AnUpdateInSightStartsARepeatedOrRetriedFileFromNothingAndKeepsAFailedOne) {
    app.visitor.AllowError("资源更新失败 'B'");
    // The functions return whether the sum of bytes changed. For "A" the sum goes from 0 to 300,
    // back to 0 at the repeated start, to 200, and to 0 again when the failure takes its entry
    // out.
    UpdateLengths lengths;
    EXPECT_FALSE(TakeStart(lengths, "A")) << "a first start changes no bytes";
    EXPECT_TRUE(SetLength(lengths, "A", 300));
    EXPECT_TRUE(TakeStart(lengths, "A"));
    app.visitor.WaitLog("重复更新资源 'A' ");
    EXPECT_EQ(SumOf(lengths), 0);

    EXPECT_TRUE(SetLength(lengths, "A", 200));
    // Try 1 of 3 means that another attempt follows, which starts from nothing; so the entry goes.
    // A second report finds no entry, changes nothing and is logged as invalid, as is a length for
    // a file without one.
    const ZellFramework::ResourceUpdateFailureEventArgs retried{.Name = "A", .RetryCount = 1, .TotalRetryCount = 3};
    EXPECT_TRUE(TakeFailure(lengths, retried));
    EXPECT_FALSE(lengths.Contains("A"));
    EXPECT_FALSE(TakeFailure(lengths, retried));
    app.visitor.WaitLog("资源无效更新 'A' ");
    EXPECT_FALSE(SetLength(lengths, "A", 1));
    app.visitor.WaitLog("资源无效更新 'A' ");

    TakeStart(lengths, "B");
    EXPECT_TRUE(SetLength(lengths, "B", 50));
    // With the retries used up no attempt follows, so the 50 bytes stay in the sum and the
    // progress does not jump back.
    EXPECT_FALSE(TakeFailure(lengths, {.Name = "B", .RetryCount = 3, .TotalRetryCount = 3}));
    app.visitor.WaitLog("资源更新失败 'B'");
    EXPECT_EQ(SumOf(lengths), 50) << "a file that has failed for good keeps what it had";
}

TEST_F(UpdateHelperTest, TheForegroundHelperReportsEachHundredthOnceAndStoresWhatItsOwnerReleases) {
    std::vector<float> reports;
    std::vector<bool> results;
    UpdateResHelper helper;
    helper.ResUpdateChanged.Add([&](const std::string&, const std::string&, float at) { reports.push_back(at); });
    helper.ResUpdateComplete.Add([&](const std::string&, bool success) { results.push_back(success); });
    // The owner's release. Without it the files would arrive but stay held, and the group would
    // never be ready.
    helper.ResDownloadFinally.Add([](IABDownload& agent) { agent.InvokeCompleteCallback(); });
    helper.StartUpdateResources("Base");
    // The helper shortens the download timeout to 10 while it is at work and sets it to 30 on
    // Shutdown, as the last line checks.
    EXPECT_EQ(GameFacade::Download()->Timeout(), 10);
    app.visitor.WaitUntil("the update", [&] { return !results.empty(); });
    EXPECT_TRUE(Group().Ready());
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    // The hundredths from 0 to 100 make 101 reports at most. There may be fewer, as one step can
    // pass several at once. Sorting alone would let repeats through; this limit does not.
    EXPECT_THAT(reports.size(), testing::AllOf(testing::Ge(50U), testing::Le(101U)));

    app.visitor.AllowError("资源组不存在");
    // The group is already complete, so this reports success at once, without a wait. The unknown
    // group below reports failure just as directly.
    helper.StartUpdateResources("Base");
    helper.StartUpdateResources("Nothing");
    EXPECT_THAT(results, testing::ElementsAre(true, true, false));
    helper.Shutdown();
    EXPECT_EQ(GameFacade::Download()->Timeout(), 30);
}

TEST_F(UpdateHelperTest, HeldFilesOutliveTheirHelperAndAreFoundByTheNext) {
    // While this file is between two attempts it has no entry, and must still be waited for.
    app.server.Fail("/Tables.", Service::Fault::ErrorPage, 2);
    EXPECT_TRUE(DownloadInBackground());
    // Time for a wrongly released file to be stored after its helper is gone.
    app.visitor.Step(60);
    EXPECT_EQ(Group().ReadyCount(), 0);
    // All files have arrived although none is stored: they wait in their downloads, which do not
    // belong to the helper.
    EXPECT_EQ(std::ranges::count_if(GetAllABDownloads(), &IABDownload::IsDone), Group().TotalCount());

    std::ignore = TakeFetchedFiles();
    // The second helper counts the held files as arrived and reports success without a request, as
    // the empty list at the end confirms.
    EXPECT_TRUE(DownloadInBackground());
    for (IABDownload* download : GetAllABDownloads()) {
        download->InvokeCompleteCallback();
    }
    app.visitor.WaitUntil("the files to be stored", [] { return Group().Ready(); });
    EXPECT_THAT(TakeFetchedFiles(), testing::IsEmpty());
}

TEST_F(UpdateHelperTest, OnceAllHaveArrivedEveryLaterBundleDownloadReportsThemAgain) {
    int reports = 0;
    AsyncUpdateResHelper helper;
    helper.AllResDownloadComplete.Add([&](const std::string&, bool success) {
        EXPECT_TRUE(success);
        ++reports;
    });
    helper.StartUpdateResources("Base");
    app.visitor.WaitUntil("the background update", [&] { return reports > 0; });
    EXPECT_EQ(reports, 1);
    // The event wants a Base::Object as its sender, which the download interface does not offer by
    // itself, hence the cast across. The list cannot be empty here, since no one has released the
    // files.
    auto* other = dynamic_cast<Base::Object*>(GetAllABDownloads().front());
    // The handlers run inside this call, so the count can be checked right after it without a
    // step.
    GameFacade::Event()->FireNow(MsgEvent::Download::DownloadFinally, other,
                                 ZellStage::Runtime::DownloadFinallyEventArgs{"Other.dat"});
    EXPECT_EQ(reports, 2);
    helper.Shutdown();
}

TEST_F(UpdateHelperTest, EitherHelperStopsAnUpdateThatItDidNotStartAndLeavesAloneWhatIsNotRunning) {
    for (const bool isBackground : {false, true}) {
        SCOPED_TRACE(isBackground);
        // The callback must not run at all: an update that is stopped does not report a result.
        GameFacade::Resource()->UpdateResources("Base", [](ZellFramework::IResourceGroup&, bool) { ADD_FAILURE(); });
        std::unique_ptr<BaseUpdateResHelper> helper;
        if (isBackground) {
            helper = std::make_unique<AsyncUpdateResHelper>();
        } else {
            helper = std::make_unique<UpdateResHelper>(); // Which stops it because its files are waiting.
        }
        helper->Shutdown();
        EXPECT_EQ(GameFacade::Resource()->UpdatingResourceGroup(), nullptr);
        // By now nothing is running, so a repeated Shutdown has nothing to stop and must not
        // throw.
        EXPECT_NO_THROW(helper->Shutdown());
    }
}

TEST_F(UpdateHelperTest, OneFileThatFailsForGoodFailsTheBackgroundUpdate) {
    // Without a count the fault stays, so every retry meets it too.
    app.server.Fail("/Tables.", Service::Fault::ErrorPage);
    app.visitor.AllowError("资源更新失败");
    Testing::LogRecorder heard;
    std::ignore = TakeFetchedFiles();
    EXPECT_FALSE(DownloadInBackground());

    // Each line names the address that was asked: the one that the cloud resource map gave.
    const std::vector<std::string> asked = TakeFetchedFiles();
    int failures = 0;
    for (const std::string& line : heard.TakeLines()) {
        if (line.starts_with("资源更新失败 'Tables.dat'")) {
            EXPECT_TRUE(NamesAnAskedAddress(line, "下载地址 '", asked)) << line;
            ++failures;
        }
    }
    // The retries come on top of the first try, so 1 + 3 lines are due, each with its own failure.
    EXPECT_EQ(failures, 4) << "the first try and three retries";
}

TEST_F(UpdateHelperTest, EitherHelperSaysWhenItsUpdateFailedForAFullDiskAndOnlyThen) {
    app.visitor.AllowError("资源更新失败");
    app.visitor.AllowError("资源组更新部分有错误");
    for (const bool isBackground : {false, true}) {
        SCOPED_TRACE(isBackground);
        std::unique_ptr<BaseUpdateResHelper> helper;
        if (isBackground) {
            helper = std::make_unique<AsyncUpdateResHelper>();
        } else {
            helper = std::make_unique<UpdateResHelper>();
        }
        // What the owner could read as the group's failure was reported.
        std::vector<bool> diskFullAtFailure;
        // Reads the flag inside the signal, since that is the moment when an owner decides what to
        // tell the user.
        helper->ResUpdateComplete.Add([&](const std::string&, bool success) {
            if (!success) {
                diskFullAtFailure.push_back(helper->FoundDiskFull());
            }
        });
        helper->ResDownloadFinally.Add([](IABDownload& agent) { agent.InvokeCompleteCallback(); });
        const auto failed = [&] { return diskFullAtFailure.size(); };

        {
            // The inner block ends the fault with the disk before the second update, which is to
            // fail for another reason.
            const Base::File::FaultInjector full(
                [](Base::File::Operation operation, const std::string& path) {
                    return operation == Base::File::Operation::Write && path.ends_with("/Tables.dat.download");
                },
                std::errc::no_space_on_device);
            helper->StartUpdateResources("Base");
            app.visitor.WaitUntil("the update to fail", [&] { return failed() == 1; });
        }
        // Another cause, with the same helper: what it found before is not carried over.
        app.server.Fail("/Tables.", Service::Fault::ErrorPage);
        helper->StartUpdateResources("Base");
        app.visitor.WaitUntil("the update to fail again", [&] { return failed() == 2; });
        // The service's fault has no count and would otherwise last into the second pass of the
        // loop, where the disk must be the first cause.
        app.server.ClearFaults();
        EXPECT_THAT(diskFullAtFailure, testing::ElementsAre(true, false));
        helper->Shutdown();
    }
}

TEST(DownloadProgressTest, NothingReadsAsDoneBeforeTheLastByte) {
    constexpr std::int64_t kGroup = 20'700'000; // "19.74M"
    struct Case {
        std::int64_t received;
        std::int64_t total;
        const char* sizes;
        const char* percentage;
    };
    // One byte short of the group is still 19.74M when cut to two decimals, and 99.99999 percent
    // would round to 100. The expected 19.73M and 99% show that both are held a step below the end
    // until the last byte is in. An empty total gives 0% and no division by zero.
    const Case cases[] = {
        {0, kGroup, "0B/19.74M", "0%"},
        {kGroup / 2, kGroup, "9.87M/19.74M", "50%"},
        // One bundle of 8,285 bytes still trickling, a quarter of a minute in.
        {kGroup - 8285 + 15, kGroup, "19.73M/19.74M", "99%"},
        {kGroup - 1, kGroup, "19.73M/19.74M", "99%"},
        {kGroup, kGroup, "19.74M/19.74M", "100%"},
        {1023, 1024, "1023B/1.00K", "99%"},
        {0, 0, "0B/0B", "0%"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.received);
        EXPECT_EQ(SizesOf(test.received, test.total), test.sizes);
        EXPECT_EQ(Base::Format("{0:P0}", ProgressOf(test.received, test.total)), test.percentage);
    }
}

} // namespace
} // namespace GM
