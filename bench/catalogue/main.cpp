// catalogue: seconds to read and check the lists of 20,000 resources, against those of 2,000. Half of them shipped with
// the app, and the other half are still to be downloaded.

#include "base/File.h"
#include "base/Format.h"
#include "bench/support/Row.h"
#include "framework/core/Require.h"
#include "framework/resource/lists/ListBody.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/support/Folders.h"

#include <cstdio>

namespace {

using namespace ZellFramework;

// Entry i is built from i alone, so lists of different lengths agree on the entries they share.
void WriteList(const std::string& path, std::string_view head, ListBody::Kind kind, int count) {
    ListContents list{.resourceGroups = {{"All"}}};
    for (int i = 0; i < count; ++i) {
        list.assets.push_back({Base::Format("Assets/GameMain/Models/Model{0}.glb", i), {i / 2}});
        list.resources.push_back({Base::Format("Resource{0}", i), "", "dat", 0, 1000 + i, i, 500, -i, {i}});
        // The resource pushed just above sits at position i, so i serves as its index in the
        // group.
        list.resourceGroups[0].ResourceIndexes.push_back(i);
    }
    Base::MemoryStream file;
    file.Write(Base::AsBytes(head));
    ListBody::Write(file, list, kind, 2, {1, 2, 3, 4});
    Base::File::Write(path, file.View());
}

double SecondsToCheck(int count) {
    using Testing::Device;
    const Testing::TempFolder folder;
    WriteList(Device::ReadWriteArea(folder.Path()) + "/ZellFrameworkVersion.dat", "GFU\2", ListBody::Kind::Updatable,
              count);
    // Holds the first half of the same resources: with 2,000 in the other list, 1,000 are here and
    // the check must find 1,000 to update.
    WriteList(Device::ReadOnlyArea(folder.Path()) + "/ZellFrameworkList.dat", "GFR\2", ListBody::Kind::Local,
              count / 2);

    double best = INFINITY;
    for (int run = 0; run < 15; ++run) {
        // Each run gets a new Device, built outside the timed call; the files are written once for
        // all runs.
        Device app(folder.Path());
        best =
            std::min(best, Bench::Seconds([&] { Require(app.Check().toUpdate == count / 2, "The check is wrong."); }));
    }
    return best;
}

} // namespace

int main() try {
    const double small = SecondsToCheck(2'000);
    // Ten times the resources take about 10 times as long if the cost is linear and 100 times if
    // it is quadratic, so 13 leaves room only for the first.
    return Bench::PrintRow("catalogue", SecondsToCheck(20'000), small, 13) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
