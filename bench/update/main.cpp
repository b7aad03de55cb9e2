// update: seconds to download, verify and store 48 resources of 4 MiB from nginx at 60 frames a second, against curl,
// gzip and sync doing the same.
// update-memory: the peak resident megabytes of that, against those of updating a quarter as much.

#include "base/File.h"
#include "base/Format.h"
#include "base/Heap.h"
#include "bench/support/Memory.h"
#include "bench/support/Row.h"
#include "framework/core/Require.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/framework/resource/support/Nginx.h"
#include "tests/framework/resource/support/TestRelease.h"

#include <cstdio>
#include <random>

namespace {

using ZellFramework::Require;

constexpr unsigned kResourceCount = 48;
// 4 << 20 is 4,194,304 bytes, so all 48 resources come to 192 MiB.
constexpr std::size_t kResourceLength = std::size_t{4} << 20;
constexpr int kRuns = 3;

/// Words of a small vocabulary, which gzip shrinks to about a third.
std::string Prose(unsigned seed) {
    // The vocabulary is 512 words of 8 bytes, and its seed is fixed, so every text draws on the
    // same words.
    const std::string words = Testing::Noise(4096, 0);
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < kResourceLength) {
        // The highest offset is 511 * 8 = 4088, which leaves exactly one word. The length is a
        // multiple of 8, so the text ends on it without overshooting.
        text.append(words, random() % 512 * 8, 8);
    }
    return text;
}

// Alternates prose with noise, so that half of the resources shrink and half do not. The first 12
// form the group "Quarter" and have the same mix, which keeps the two memory figures comparable.
ZellFramework::ListedMeasures Publish(const std::string& folder) {
    std::vector<Testing::TestResource> resources;
    for (unsigned i = 0; i < kResourceCount; ++i) {
        resources.push_back(Testing::Binary(Base::Format("R{0}", i),
                                            i % 2 == 0 ? Prose(i) : Testing::Noise(kResourceLength, i),
                                            i < kResourceCount / 4 ? "Quarter" : ""));
    }
    const Testing::TestRelease release(1, resources);
    release.WriteServerFolder(folder);
    // Written out now, so that the disk is not still busy with these files during the timed runs.
    for (const std::string& name : Base::File::ListFiles(folder)) {
        Base::File::Sync(folder + "/" + name);
    }
    return release.ListMeasures();
}

} // namespace

int main() try {
    // The update runs in the app, which sets its heaps up so.
    Base::LimitHeaps();
    Require(Testing::Nginx::IsAvailable(), "nginx is missing; scripts/bench fetches it.");
    const Testing::TempFolder served;
    const ZellFramework::ListedMeasures list = Publish(served.Path());
    const Testing::Nginx nginx(served.Path());

    const auto update = [&](const std::string& group) {
        // A new folder for each call, so that no run finds what an earlier one has stored.
        const Testing::TempFolder folder;
        Testing::Device app(folder.Path(), {.isPaced = true});
        Require(app.FetchList(nginx.Address(), 1, list).empty(), "The list did not come.");
        app.Check();
        // Only the update is timed; fetching the list and checking come before the clock starts.
        return Bench::Seconds([&] { Require(app.Update(group), "The update failed."); });
    };
    const auto reference = [&] {
        const Testing::TempFolder folder;
        std::string command = Base::Format(
            "cd '{0}' && curl -sSf --no-progress-meter --noproxy '*' -Z --parallel-max 3", folder.Path().string());
        for (const std::string& name : Base::File::ListFiles(served.Path())) {
            // Takes just the resources, whose names Publish starts with R: R7 adds " -o R7.gz
            // ADDRESS/R7". The suffix is needed because gzip -d goes by it.
            command += name.starts_with('R') ? Base::Format(" -o {0}.gz {1}/{0}", name, nginx.Address()) : "";
        }
        command += " && gzip -d *.gz && sync * .";
        return Bench::Seconds([&] { Require(std::system(command.c_str()) == 0, "curl, gzip or sync failed."); });
    };

    double ours = INFINITY;
    double theirs = INFINITY;
    // The small update has to be measured on its own, as each call of PeakMegabytesOf forgets the
    // peak before it.
    const double smallPeak = Bench::PeakMegabytesOf([&] { update("Quarter"); });
    const double peak = Bench::PeakMegabytesOf([&] {
        // The two sides take turns, so a slow spell of the machine is likely to hit both. curl and
        // gzip are processes of their own and add nothing to this one's peak.
        for (int run = 0; run < kRuns; ++run) {
            ours = std::min(ours, update(""));
            theirs = std::min(theirs, reference());
        }
    });
    const bool isFast = Bench::PrintRow("update", ours, theirs, 1.5);
    // Four times the data may take a quarter more memory: a small peak of 80 MB allows 100 MB.
    // Both rows are printed before the verdicts are joined, so one that falls short does not hide
    // the other.
    const bool isLean = Bench::PrintRow("update-memory", peak, smallPeak, 1.25);
    return isFast && isLean ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
