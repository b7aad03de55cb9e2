/*
 * Runs the resource update from end to end: a test server publishes a release, and a device
 * fetches its version list, checks its store against it, downloads what is missing and loads the
 * result. The usual order is Publish, Start, Check, Update, since Start needs the prefix that
 * Publish sets, and Update throws when the check left nothing to fetch. Starting again on the same
 * folder acts as a restart of the app, so only what reached the disk carries over. In between,
 * tests damage files, spoil replies or make file operations fail, and then count what is ready.
 */
#include "base/File.h"
#include "base/Format.h"
#include "base/Stream.h"
#include "tests/engine/support/LogRecorder.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/framework/resource/support/TestRelease.h"
#include "tests/support/Folders.h"
#include "tools/packer/Gzip.h"
#include "tools/service/Server.h"

#include <gmock/gmock.h>

namespace {

using namespace ZellFramework;
using namespace Testing;
namespace File = Base::File;
using Checked = Device::Checked;
using Service::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Holds one server and at most one running device. The device can be replaced within a test, while
// the folder and the server stay.
class ResourceUpdateTest : public testing::Test {
protected:
    void Publish(const TestRelease& release) {
        for (const auto& [name, bytes] : release.ServerFiles()) {
            const std::string address = server.Put("release/" + name, Base::AsText(bytes));
            // Cuts the name and the slash before it off the address: for "Box.dat" the last 8
            // characters go, which leaves the release's folder.
            prefix = address.substr(0, address.size() - name.size() - 1);
        }
    }

    /// Ends the last run, and takes another as far as having the release's list.
    Device& Start(const TestRelease& release, const Device::Options& options = {}) {
        Launch(options);
        EXPECT_EQ(FetchList(release), "");
        return *device;
    }

    // Starts a run without fetching anything, for tests that expect the fetch to fail. The
    // failures of the last run are dropped, and the handler is added anew because it belongs to
    // the device's own manager.
    void Launch(const Device::Options& options = {}) {
        device.reset();
        device.emplace(folder / "device", options);
        failures.clear();
        device->Resources().Manager().ResourceUpdateFailure.Add([this](const auto& e) { failures.push_back(e); });
    }

    // Returns an empty text on success and the error message otherwise. The device is told the
    // list's version and measures here, so a test can pass it others than the server's file has.
    std::string FetchList(const TestRelease& release) {
        return device->FetchList(prefix, release.list.internalResourceVersion, release.ListMeasures());
    }

    void Install(const TestRelease& release) {
        Publish(release);
        Start(release).Check();
        // A fatal failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(device->Update());
    }

    // Leaves no device behind, so Launch or Start has to follow before `device` is used again.
    void Wipe() {
        device.reset();
        File::RemoveFolder(area);
    }

    /// Those of the binary resources that count as ready must be right. Returns how many do.
    std::size_t ExpectReadyOnesWhole(const std::vector<TestResource>& resources) {
        return static_cast<std::size_t>(std::ranges::count_if(resources, [&](const TestResource& resource) {
            const auto& [asset, contents] = *resource.assets.begin();
            const Device::Loaded loaded = device->LoadBinary(asset);
            // Whatever is not NotReady counts, a failed load included, so a resource that claims
            // to be ready but cannot be loaded fails the comparison below.
            const bool isReady = loaded.status != LoadResourceStatus::NotReady;
            EXPECT_TRUE(!isReady || loaded.text == contents) << asset;
            return isReady;
        }));
    }

    // The order matters: the faults go first, and the device ends before the log is read, so that
    // errors logged while it shuts down count too.
    void TearDown() override {
        server.ClearFaults();
        device.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    TempFolder folder;
    const std::string area = Device::ReadWriteArea(folder / "device");
    LogRecorder log;
    Service::Server server{{.folder = folder / "server", .key = "key"}};
    std::string prefix;
    // Reset in TearDown, while `failures`, which its handler writes to and which is destroyed
    // before it, still exists.
    std::optional<Device> device;
    std::vector<ResourceUpdateFailureEventArgs> failures;
};

// Without compression the download already has the bytes to be stored, so it can be renamed into
// place instead of being inflated into another file.
TestResource Stored(TestResource resource, LoadType type = LoadType::LoadFromBinary) {
    resource.isCompressed = false;
    resource.loadType = type;
    return resource;
}

// Equal arguments to Noise stand for equal contents, so the second release keeps "same", changes
// "changed" and "inside", drops "dropped", and moves "boxed" into the container and "unboxed" out
// of it without changing their bytes.
const std::vector<TestResource> kFirst{Binary("same", Noise(900, 1)),
                                       Binary("changed", Noise(900, 2)),
                                       Binary("dropped", "x", "", "Old"),
                                       Binary("boxed", Noise(900, 3)),
                                       Binary("unboxed", Noise(900, 4), "", "Box"),
                                       Binary("inside", Noise(900, 5), "", "Box")};
// Adds "deep/added", the one resource here that lies in a subfolder and is stored just as it was
// downloaded.
const std::vector<TestResource> kSecond{
    Binary("same", Noise(900, 1)),
    Binary("changed", Noise(900, 12)),
    Binary("boxed", Noise(900, 3), "", "Box"),
    Binary("unboxed", Noise(900, 4)),
    Binary("inside", Noise(900, 15), "", "Box"),
    Stored(Binary("deep/added", Noise(900, 6)), LoadType::LoadFromBinaryAndQuickDecrypt)};

TEST_F(ResourceUpdateTest, TheCheckKeepsMovesAndRemovesWhatIsStored) {
    Install({1, kFirst});
    const TestRelease second(2, kSecond);
    Publish(second);
    // Moved are "boxed" and "unboxed"; removed are "changed", "dropped" and "inside"; to be
    // fetched are "changed", "inside" and "deep/added".
    EXPECT_EQ(Start(second).Check(), (Checked{.moved = 2, .removed = 3, .toUpdate = 3}));
    // Before any download, "same" and the two moved ones can be loaded already.
    EXPECT_EQ(ExpectReadyOnesWhole(kSecond), 3U);
    EXPECT_TRUE(device->Update());
    // "boxed" and "inside" share Box.dat, and the container of "dropped" is gone together with its
    // only resource.
    EXPECT_THAT(File::ListFiles(area, File::Depth::Recursive),
                ElementsAre("Box.dat", "ZellFrameworkList.dat", "ZellFrameworkVersion.dat", "changed.dat",
                            "deep/added.dat", "same.dat", "unboxed.dat"));

    EXPECT_EQ(Start(second).Check(), Checked{});
    EXPECT_EQ(ExpectReadyOnesWhole(kSecond), kSecond.size());
    // With nothing left to fetch, the check has done away with the updater, so asking for an
    // update is an error and not an empty success.
    EXPECT_THAT([&] { device->Update(); }, ThrowsMessage<Base::Error>("资源更新器ResourceUpdater为null"));
    EXPECT_THAT([&] { device->Resources().StopUpdateResources(); },
                ThrowsMessage<Base::Error>("You can not use StopUpdateResources at this time."));

    // An app that ships with a resource has no more use for the downloaded copy.
    TestRelease(2, {kSecond[0]}).WriteReadOnlyArea(Device::ReadOnlyArea(folder / "device"));
    EXPECT_EQ(Start(second).Check(), (Checked{.removed = 1}));
    EXPECT_FALSE(File::Exists(area + "/same.dat"));
    EXPECT_EQ(ExpectReadyOnesWhole(kSecond), kSecond.size());
}

/// Turns over 16 bytes of the file where it holds `part`, which must be there, keeping its length.
void Flip(const std::string& path, std::string_view part) {
    Base::Bytes bytes = File::ReadAll(path);
    // Only the first 16 bytes of `part` are looked for, and `part` must have at least that many,
    // since 16 bytes are turned over whatever its length.
    const std::size_t at = Base::AsText(bytes).find(part.substr(0, 16));
    ASSERT_NE(at, std::string_view::npos) << path;
    for (std::size_t i = at; i < at + 16; ++i) {
        // Inverting changes every byte it touches. As the length stays, only a look at the
        // contents can tell the damage.
        bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
    }
    File::Write(path, bytes);
}

TEST_F(ResourceUpdateTest, TheCheckLeavesNoFileOrFolderThatTheListDoesNotName) {
    // A resource a hundred folders down that the server cannot give, beside one that it can.
    std::string deep;
    for (int level = 0; level < 100; ++level) {
        deep += "d/";
    }
    const TestRelease bad(1, {Binary(deep + "x", "lost"), Binary("kept", Noise(900, 1))});
    Publish(bad);
    server.Fail("/x.", Fault::ErrorPage);
    // Without retries, the first error page settles the fate of the deep resource.
    Start(bad, {.settings = R"("updateRetryCount": 0,)"}).Check();
    EXPECT_FALSE(device->Update());
    // The partial file proves that the hundred folders exist, which the next check has to clear
    // away.
    ASSERT_TRUE(File::Exists(area + "/" + deep + "x.dat.download"));
    server.ClearFaults();

    // Another release names what is stored and what is on its way, but not what a stopped release left.
    const std::vector<TestResource> current{Binary("kept", Noise(900, 1)), Binary("coming", Noise(900, 2))};
    const TestRelease good(2, current);
    Publish(good);
    // This partial file belongs to a resource of the new list, so it has to survive the check,
    // unlike "stray.dat" and the empty folders.
    File::Write(area + "/coming.dat.download", "part");
    File::Write(area + "/stray.dat", "old");
    File::MakeFolder(area + "/empty/deeper");
    Start(good).Check();
    EXPECT_THAT(File::ListFiles(area, File::Depth::Recursive),
                ElementsAre("ZellFrameworkList.dat", "ZellFrameworkVersion.dat", "coming.dat.download", "kept.dat"));
    EXPECT_THAT(File::ListFolders(area, File::Depth::Recursive), IsEmpty());
    EXPECT_TRUE(device->Update());
    EXPECT_EQ(ExpectReadyOnesWhole(current), 2U);
}

TEST_F(ResourceUpdateTest, DamageToTheStoreCostsOnlyADownload) {
    const TestRelease release(1, kFirst);
    Install(release);
    const std::string list = File::ReadText(area + "/ZellFrameworkVersion.dat");
    // Each number is how many resources must be fetched again. Turning bytes over inside Box.dat
    // costs only "inside", while junk in its place costs both resources in it, and losing the list
    // of what is stored costs all six. Damage to the version list costs none, since Start fetches
    // that list anew.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { File::Delete(area + "/same.dat"); }, 1},
        {[&] { File::Write(area + "/same.dat", "short"); }, 1},
        {[&] { Flip(area + "/same.dat", Noise(900, 1)); }, 1},
        {[&] { Flip(area + "/Box.dat", Noise(900, 5)); }, 1},
        {[&] { File::Write(area + "/Box.dat", "junk"); }, 2},
        {[&] { File::Write(area + "/ZellFrameworkList.dat", "GFW\2junk\xFF"); }, 6},
        // The list's head, which holds its version, still reads as current.
        {[&] { Flip(area + "/ZellFrameworkVersion.dat", list.substr(list.size() / 2)); }, 0},
        {[&] { Base::FileStream(area + "/ZellFrameworkVersion.dat", Base::FileMode::ReadWrite).SetLength(30); }, 0},
    };
    for (const auto& [damage, lost] : cases) {
        // The damage is done between two runs, so that the device meets it on starting.
        device.reset();
        damage();
        Start(release).stopOnError = true;
        EXPECT_EQ(device->Check().toUpdate, lost);
        // Update would throw if the check had found nothing to fetch.
        if (lost > 0) {
            EXPECT_TRUE(device->Update());
        }
        EXPECT_EQ(ExpectReadyOnesWhole(kFirst), kFirst.size());
        EXPECT_EQ(File::ReadText(area + "/ZellFrameworkVersion.dat"), list);
    }
}

TEST_F(ResourceUpdateTest, AListThatLeavesItsAreaIsRejected) {
    const std::string victim = folder.Write("device/Persistent/victim.dat", "precious");
    TestRelease release(1, {Binary("a", "evil")});
    Publish(release);
    // Changed after the release was published, so the server has sound files and only the list has
    // to be replaced. With its extension the name leads out of the area to "victim.dat".
    release.list.resources[0].Name = "../victim";
    const auto files = release.ServerFiles();
    const auto& [name, list] = *files.rbegin();
    server.Put("release/" + name, Base::AsText(list));

    Start(release);
    // The list itself arrives without an error, as Start expects; it is the check that refuses the
    // name, before anything is written there.
    EXPECT_THAT([&] { device->Check(); }, ThrowsMessage<Base::Error>(HasSubstr("illegal name '../victim.dat'")));
    EXPECT_EQ(File::ReadText(victim), "precious");
}

TEST_F(ResourceUpdateTest, ABadServerEndsInTheRightBytesOrAReportedFailure) {
    struct Case {
        Fault fault;
        bool isOvercome; // Even though every reply is spoilt.
    };
    // Only a server that ignores ranges can be coped with, because its reply still holds the whole
    // file.
    const Case cases[] = {{Fault::ErrorPage, false}, {Fault::RangeIgnored, true}, {Fault::ShortBody, false},
                          {Fault::LongBody, false},  {Fault::CorruptBody, false}, {Fault::Silence, false},
                          {Fault::Reset, false},     {Fault::Empty, false},       {Fault::RangeNotSatisfiable, false}};
    const std::vector<TestResource> resources{Binary("zipped", Noise(300'000, 1)),
                                              Stored(Binary("plain", Noise(300'000, 2)))};
    const TestRelease release(1, resources);
    Publish(release);

    for (const auto& [fault, isOvercome] : cases) {
        SCOPED_TRACE(Base::EnumName(fault));
        // The pattern ".dat" hits the version list as well as the resources. A silent server shows
        // only through a timeout, so that case gets a short one; the others get one so long that a
        // slow machine cannot trip it.
        const auto spoil = [&, fault = fault] {
            server.Fail(".dat", fault);
            device->Downloads().SetTimeout(fault == Fault::Silence ? 0.2F : 1e30F);
        };
        const auto mend = [&] {
            server.ClearFaults();
            device->Downloads().SetTimeout(1e30F);
        };
        Wipe();
        Launch();
        spoil();
        EXPECT_EQ(FetchList(release).empty(), isOvercome);
        // The version list is the one file that may be there, and a spoilt one must leave nothing
        // behind.
        EXPECT_EQ(File::ListFiles(area).size(), isOvercome ? 1U : 0U);
        mend();
        ASSERT_EQ(FetchList(release), "");
        device->Check();

        // One of the two resumes, so that ranges are spoilt too.
        File::Write(area + "/plain.dat.download", resources[1].assets.begin()->second.substr(0, 1000));
        spoil();
        EXPECT_EQ(device->Update(), isOvercome);
        EXPECT_EQ(ExpectReadyOnesWhole(resources), isOvercome ? 2U : 0U);
        // Two resources with four tries each, the first and three more, make 8 reports.
        EXPECT_EQ(failures.size(), isOvercome ? 0U : 8U);
        mend();
        // The same run can try again after a failed update. Where the fault was overcome nothing
        // is left to fetch, and Update would throw.
        EXPECT_TRUE(isOvercome || device->Update());
        EXPECT_EQ(ExpectReadyOnesWhole(resources), 2U);
    }
}

TEST_F(ResourceUpdateTest, AListClaimedPastTheMostIsRefusedBeforeAnythingIsFetched) {
    const TestRelease release(1, {Binary("a", Noise(900, 1))});
    Install(release);
    const std::string stored = File::ReadText(area + "/ZellFrameworkVersion.dat");
    // Takes the true measures and falsifies the one that `measure` points to, so that each case is
    // wrong in a single way.
    const auto claim = [&](std::int32_t ListedMeasures::* measure, std::int32_t length) {
        ListedMeasures claimed = release.ListMeasures();
        claimed.*measure = length;
        return claimed;
    };
    // One past the most for either length, and then 0 and -1 for what lies below the least.
    const ListedMeasures cases[] = {claim(&ListedMeasures::compressedLength, kMaxVersionListBytes + 1),
                                    claim(&ListedMeasures::length, kMaxVersionListBytes + 1),
                                    claim(&ListedMeasures::compressedLength, 0), claim(&ListedMeasures::length, -1)};
    // Forgets the requests that Install made, so that those seen below come from the loop.
    std::ignore = server.TakeRequests();
    for (const ListedMeasures& claimed : cases) {
        SCOPED_TRACE(Base::Format("{0} {1}", claimed.compressedLength, claimed.length));
        Launch();
        // The version is one higher than the stored one, so the device cannot answer from the list
        // it has and would have to fetch.
        EXPECT_THAT(device->FetchList(prefix, release.list.internalResourceVersion + 1, claimed),
                    HasSubstr("where from 1 to 16777216 are taken"));
        EXPECT_THAT(server.TakeRequests(), IsEmpty());
        EXPECT_EQ(File::ReadText(area + "/ZellFrameworkVersion.dat"), stored);
    }
}

TEST_F(ResourceUpdateTest, WhatInflatesPastItsListedLengthIsRefusedAndSaysSo) {
    // NOLINTNEXTLINE(bugprone-string-constructor): the zeros are meant to inflate far past the listed length.
    const std::string zeros(20'000'000, '\0');
    TestRelease release(1, {Binary("bomb", zeros)});
    // Set before publishing, so the list on the server carries the false length and the device has
    // no reason to doubt it until it inflates the file.
    release.list.resources[0].Length = 100;
    Publish(release);
    Start(release).Check();
    EXPECT_FALSE(device->Update());
    const std::string resource = failures.at(0).ErrorMessage;
    // Neither the download nor the part inflated so far may stay.
    EXPECT_THAT(File::ListFiles(area), ElementsAre("ZellFrameworkVersion.dat"));

    // The list of versions, which its record says is shorter than it is.
    const Base::Bytes bomb = Packer::Gzip(Base::AsBytes(zeros));
    // The name holds the hash code in eight hexadecimal digits, so it has to match the 0x1234 that
    // is passed to FetchList below.
    server.Put("release/ZellFrameworkVersion.00001234.dat", Base::AsText(bomb));
    Launch();
    // The compressed length and hash are the true ones, so the download itself passes and only the
    // inflated length is wrong.
    const std::string list = device->FetchList(prefix, release.list.internalResourceVersion + 1,
                                               {.length = 100,
                                                .hashCode = 0x1234,
                                                .compressedLength = static_cast<std::int32_t>(bomb.size()),
                                                .compressedHashCode = Packer::Crc32(bomb)});

    for (const std::string& message : {resource, list}) {
        SCOPED_TRACE(message);
        EXPECT_THAT(message, HasSubstr("inflates past the 100 bytes that are listed, and was cut there"));
        // Where reading stopped says nothing of what was wrong.
        EXPECT_THAT(message, testing::Not(testing::AnyOf(HasSubstr("65536"), HasSubstr("20000000"))));
    }
}

TEST_F(ResourceUpdateTest, ADiskWithoutRoomStopsTheGroupAtOnceAndGivesTheRoomBack) {
    const std::vector<TestResource> resources{Binary("zipped", Noise(300'000, 1)),
                                              Stored(Binary("plain", Noise(300'000, 2))),
                                              Binary("other", Noise(300'000, 3))};
    const TestRelease release(1, resources);
    Publish(release);
    // Where the room runs out: while the download is written, or while the inflated resource takes its place.
    const std::pair<const char*, const char*> cases[] = {{"the download", "/zipped.dat.download"},
                                                         {"the inflated resource", "/zipped.dat.tmp"}};
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        Wipe();
        Start(release).Check();
        {
            // Lives only to the end of this block, which is what makes room again for the second
            // update.
            const File::FaultInjector full(
                [file = std::string(file)](File::Operation operation, const std::string& path) {
                    return operation == File::Operation::Write && path.ends_with(file);
                },
                std::errc::no_space_on_device);
            EXPECT_FALSE(device->Update());
            // Gives a retry or a late download the chance to show itself before the reports are
            // counted.
            device->Step(30);
        }
        // Nothing is tried again, and what the group still waited for stopped with it.
        ASSERT_THAT(failures, ElementsAre(testing::Field(&ResourceUpdateFailureEventArgs::Name, "zipped.dat")));
        EXPECT_TRUE(failures[0].IsDiskFull);
        EXPECT_THAT(failures[0].ErrorMessage, HasSubstr("No space left on device"));
        EXPECT_EQ(device->Downloads().WorkingAgentCount(), 0);
        // Both the partial and the temporary file must go, as they hold the room that is missing.
        for (const std::string& stored : File::ListFiles(area)) {
            EXPECT_THAT(stored, testing::Not(testing::StartsWith("zipped.")));
        }

        // Once there is room, the same run goes on.
        EXPECT_TRUE(device->Update());
        EXPECT_EQ(ExpectReadyOnesWhole(resources), resources.size());
    }
}

TEST_F(ResourceUpdateTest, AGroupReportsOnceAndItsCallbackMayStartTheNext) {
    const TestRelease release(1, {Binary("good", "1", "A"), Binary("bad", "2", "A"), Binary("last", "3", "B")});
    Publish(release);
    auto& resources = Start(release).Resources();
    device->Check();
    // Four faults use up the first try and the three retries of "bad", so group A fails once and
    // succeeds when it is run again.
    server.Fail("/bad.", Fault::ErrorPage, 4);

    std::vector<std::string> reports;
    std::deque<std::string> next{"B", "A", "B"};
    resources.Manager().ResourceUpdateAllComplete.Add([&](const auto&) { reports.emplace_back("all"); });
    // The callback passes itself on by reference, so this variable must live until the last report
    // is in.
    UpdateResourcesCompleteCallback onComplete = [&](IResourceGroup& group, bool result) {
        reports.push_back(Base::Format("{0} {1} {2}", group.Name(), result, group.ReadyCount()));
        // By the time a group reports it no longer counts as being updated, which is also why the
        // next one can start from here.
        EXPECT_THAT([&] { resources.StopUpdateResources(); },
                    ThrowsMessage<Base::Error>("There is no resource group being updated."));
        if (!next.empty()) {
            resources.UpdateResources(next.front(), onComplete);
            // Removed only after the call, because front() hands out a reference to the name.
            next.pop_front();
        }
    };
    resources.UpdateResources("A", onComplete);
    EXPECT_THAT([&] { device->Update("B"); },
                ThrowsMessage<Base::Error>("There is already a resource group 'A' being updated."));
    device->Await([&] { return reports.size() == 5; });

    // After the first A, the callback runs B, A and B. The second A finds "bad" mended and has 2
    // ready, and the last B reports success although it has nothing to fetch.
    EXPECT_THAT(reports, ElementsAre("A False 1", "B True 1", "A True 2", "B True 1", "all"));
    ASSERT_EQ(failures.size(), 4U);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::tie(failures[i].Name, failures[i].RetryCount, failures[i].TotalRetryCount),
                  std::tuple("bad.dat", i, 3));
    }
}

TEST_F(ResourceUpdateTest, DownloadsOutliveAStopWithoutTouchingTheNextGroup) {
    const TestRelease release(1, {Binary("kept", Noise(9000, 1), "A"), Binary("lost", Noise(9000, 2), "A"),
                                  Binary("next", Noise(9000, 3), "B")});
    Publish(release);
    auto& resources = Start(release, {.settings = R"("updateRetryCount": 0,)"}).Resources();
    device->Check();
    // Both patterns fit "lost", and the test counts on this one deciding: it needs an outright
    // failure there, while "kept" and "next" hang.
    server.Fail("/lost.", Fault::ErrorPage);
    server.Fail(".dat", Fault::Stall);
    // A group that was stopped must not report, neither when it is stopped nor when its downloads
    // end.
    resources.UpdateResources("A", [](IResourceGroup&, bool) { ADD_FAILURE(); });
    device->Step(); // Which hands both to the download manager.
    resources.StopUpdateResources();

    // The next group is still stalled when "lost" fails for good.
    std::optional<bool> result;
    resources.UpdateResources("B", [&](IResourceGroup&, bool succeeded) { result = succeeded; });
    // The failure is still reported, although the group it belonged to was stopped.
    device->Await([&] { return failures.size() == 1; });
    server.ClearFaults();
    // Waits for "next" and also for "kept", which leaves "lost" as the only candidate.
    device->Await([&] { return result && resources.UpdateCandidateCount() == 1; });
    EXPECT_EQ(result, true);
    // "kept" was not only downloaded after the stop but also entered in the stored list, or the
    // new run would miss two.
    EXPECT_EQ(Start(release).Check().toUpdate, 1);
}

TEST_F(ResourceUpdateTest, WhilePlayingALoadFetchesWhatItNeedsOrFailsWithIt) {
    // The contents of "Top" name an asset of "Part", so loading the first needs the second as
    // well.
    const TestRelease release(1, {{"Top", {{"Assets/Top.template", R"({"template": "Assets/Part.template"})"}}},
                                  {"Part", {{"Assets/Part.template", "{}"}}},
                                  {"Other", {{"Assets/Other.txt", "other"}}}});
    Publish(release);
    Start(release).Check();
    // In the default mode a load does not fetch anything by itself.
    EXPECT_EQ(device->Load("Assets/Top.template").status, LoadResourceStatus::NotReady);

    Start(release, {ResourceMode::UpdatableWhilePlaying}).Check();
    EXPECT_EQ(device->Load("Assets/Top.template").status, LoadResourceStatus::Success);
    // One load brought both "Top" and "Part", and of the three only "Other" is left.
    EXPECT_EQ(device->Resources().UpdateCandidateCount(), 1);
    // Enough faults for all four tries of the first load; the second load finds the server well
    // again.
    server.Fail("/Other.", Fault::ErrorPage, 4);
    EXPECT_EQ(device->Load("Assets/Other.txt").status, LoadResourceStatus::NotReady);
    EXPECT_EQ(device->Load("Assets/Other.txt").text, "other");
}

TEST_F(ResourceUpdateTest, APackBringsWhatIsSoundInIt) {
    const TestRelease release(2, kSecond);
    Publish(release);
    auto& resources = Start(release, {.settings = R"("generateReadWriteVersionListLength": 1500,)"}).Resources();
    device->Check();

    Base::Bytes pack = release.Pack();
    const std::string path = folder.Write("pack", Base::AsText(pack));
    EXPECT_TRUE(resources.VerifyResourcePack(path));
    File::Write(path, Base::ByteView(pack).first(pack.size() - 1));
    // A pack one byte short is refused outright, before any of its entries is used.
    EXPECT_THAT([&] { resources.ApplyResources(path, [](const std::string&, bool) {}); },
                ThrowsMessage<Base::Error>(HasSubstr("Resource pack length is invalid.")));
    // Turning one bit of the last byte keeps the length right, so the pack is taken up and only
    // its last entry is bad.
    pack.back() ^= 1U;
    File::Write(path, pack);
    EXPECT_FALSE(resources.VerifyResourcePack(path));

    std::optional<bool> result;
    resources.ApplyResources(path, [&](const std::string&, bool succeeded) { result = succeeded; });
    device->Await([&] { return result.has_value(); });
    // A single bad entry makes the whole result false, yet the five sound ones stay and are known
    // to the next run.
    EXPECT_EQ(result, false);
    EXPECT_EQ(Start(release).Check().toUpdate, 1) << "all but the last entry";
    EXPECT_EQ(ExpectReadyOnesWhole(kSecond), kSecond.size() - 1);
}

TEST_F(ResourceUpdateTest, DataReachesTheDiskBeforeTheListThatNamesIt) {
    const TestRelease release(2, kSecond);
    Publish(release);
    // With contents of 900 bytes, two resources stay below 2500 and the third passes it, so six
    // resources bring two lists.
    Start(release, {.settings = R"("generateReadWriteVersionListLength": 2500,)"}).Check();

    // By stem, so that a file is the same under its partial, temporary and final names.
    std::set<std::string> unsynced;
    int lists = 0;
    const File::FaultInjector watch([&](File::Operation operation, const std::string& path) {
        // Cuts at the first ".dat": "same.dat.tmp" and "same.dat" both become "same".
        const std::string stem = path.substr(0, path.find(".dat"));
        // Writes to a download do not count, since most downloads are only the source that a
        // stored file is inflated from.
        const bool written =
            path.starts_with(area) && operation == File::Operation::Write && !path.ends_with(".download");
        // "deep/added" gets its place by a rename alone, so it counts as unsynced from then until
        // a sync.
        const bool storedAsDownloaded = operation == File::Operation::Rename && path.ends_with("/added.dat");
        if (written || storedAsDownloaded) {
            unsynced.insert(stem);
        } else if (operation == File::Operation::Sync) {
            unsynced.erase(stem);
        } else if (operation == File::Operation::Rename && path.ends_with("/ZellFrameworkList.dat")) {
            // The list's own temporary file was entered by its writes too, so it must be synced
            // before the rename as well.
            EXPECT_THAT(unsynced, IsEmpty());
            ++lists;
        }
        // Lets each operation through: this injector only looks on.
        return false;
    });
    EXPECT_TRUE(device->Update());
    EXPECT_EQ(lists, 2) << "once for each three resources";
}

/// The parameter says whether the disk goes on failing, as it would seem to after a crash, or fails only once.
class InterruptedUpdateTest : public ResourceUpdateTest, public testing::WithParamInterface<bool> {};

TEST_P(InterruptedUpdateTest, TheNextStartRecoversWhicheverFileOperationFailed) {
    const TestRelease second(2, kSecond);
    Install({1, kFirst});
    Publish(second);
    device.reset();
    // Keeps the installed first release aside, as the starting point of every round.
    std::filesystem::rename(area, folder / "before");

    // Each round fails one file operation later than the round before, until a round ends without
    // reaching its number.
    for (int failing = 1; !HasFailure(); ++failing) {
        SCOPED_TRACE(failing);
        Wipe();
        // Copies the files but no subfolders, which is enough because the first release has none.
        std::filesystem::copy(folder / "before", area);
        // A limit of 1 is passed by every resource, so the list is written after each, which gives
        // more points to fail at.
        Launch({.settings = R"("generateReadWriteVersionListLength": 1,)"});
        device->stopOnError = true;
        int count = 0;
        {
            const File::FaultInjector fault([&](File::Operation, const std::string& path) {
                // The server works under the same temporary folder, and its file operations must
                // be neither counted nor failed.
                if (!path.starts_with(area)) {
                    return false;
                }
                ++count;
                // With `failing` at 3, operation 3 fails; the later ones fail too if the parameter
                // is true.
                return count == failing || (count > failing && GetParam());
            });
            try {
                if (FetchList(second).empty() && device->Check().toUpdate > 0) {
                    device->Update();
                }
            } catch (const Base::Error& error) {
                // An error may end the interrupted run, but a wait that runs out means that the
                // failure was swallowed and the run hung.
                EXPECT_THAT(error.what(), testing::Not(HasSubstr("The wait ran out")));
            }
            // Ended while the fault still holds, so that what the device does on shutdown can fail
            // too.
            device.reset();
        }
        // The errors of the interrupted run are expected, and TearDown would otherwise count them.
        log.TakeErrors();

        const int toUpdate = Start(second).Check().toUpdate;
        // Each resource is either whole or due for download: with 4 ready, 2 must be fetched. A
        // damaged one that passed for ready would show here.
        EXPECT_EQ(ExpectReadyOnesWhole(kSecond) + toUpdate, kSecond.size());
        EXPECT_TRUE(toUpdate == 0 || device->Update());
        EXPECT_EQ(ExpectReadyOnesWhole(kSecond), kSecond.size());
        // The run had fewer operations than `failing`, so nothing was failed and the sequence has
        // been covered to its end.
        if (count < failing) {
            // Keeps the test from passing emptily should the injector stop seeing the device's
            // file operations.
            EXPECT_GT(failing, 80) << "the seam saw too few operations";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Disk, InterruptedUpdateTest, testing::Bool());

} // namespace
