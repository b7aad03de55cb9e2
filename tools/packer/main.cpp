/*
 * Command line of the packer: turns flags into Options, calls Pack once, and prints the warnings
 * to stderr and a summary line to stdout. Warnings leave the exit code at success; an exception
 * from packing is printed and gives failure.
 */
#include "base/Format.h"
#include "tools/packer/Pack.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) try {
    Packer::Options options{.gameVersion = LANTERNVALE_VERSION};

    CLI::App flags("Packs Lanternvale's assets into resources, for shipping with the app and for hot update.");
    // Has to precede the options, which copy these defaults when they are added. Help then shows
    // the values already in `options`.
    flags.option_defaults()->always_capture_default();
    flags.add_option("--content", options.contentFolder, "What lanternvale-content made");
    flags.add_option("--manifest", options.manifestPath, "Which resource and group each asset belongs to");
    flags.add_option("--output", options.outputFolder, "Where the files go");
    flags.add_option("--game-version", options.gameVersion, "The version of the app that the release is for");
    flags.add_option("--platform", options.platform, "The release's platform folder")
        ->check(CLI::IsMember({"Windows", "Windows64", "MacOS", "Linux", "IOS", "Android", "WindowsStore", "WebGL"}));
    // The range ends at 99,999,999, one below the first derived version, so the clean-up of
    // derived releases never takes a numbered one.
    flags
        .add_option("--resource-version", options.resourceVersion,
                    "The release's number; else derived from its contents")
        ->check(CLI::Range(0, Packer::kFirstDerivedVersion - 1));
    // On a usage error or a request for help this returns from main by itself.
    CLI11_PARSE(flags, argc, argv);

    const Packer::Report report = Packer::Pack(options);
    for (const std::string& warning : report.warnings) {
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
    }
    // Decimal megabytes: 4,194,304 bytes print as 4.2.
    const auto megabytes = [](std::int64_t bytes) { return static_cast<double>(bytes) / 1e6; };
    std::string line = Base::Format("Packed {0} assets in {1} resources, {2:F1} MB:", report.assetCount,
                                    report.resourceCount, megabytes(report.compressedLength));
    for (const auto& [group, length] : report.groupLengths) {
        line += Base::Format(" {0} {1:F1}", group, megabytes(length));
    }
    std::puts(line.c_str());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
