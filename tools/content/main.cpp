/*
 * Reads the command line, registers the recipes in a book and builds them, then reports the
 * outcome. Failures that the build collects are listed one by one, while an exception from the
 * body of main ends the run with a single message; both give a failing exit code. Progress and
 * errors go to stderr and the closing summary to stdout.
 */
#include "tools/content/AllRecipes.h"
#include "tools/content/frame/Build.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::filesystem::path DefaultCacheFolder() {
    // A relative XDG_CACHE_HOME is passed over, and HOME is tried instead.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        return std::filesystem::path(cache) / "lanternvale/content";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::filesystem::path(home) / ".cache/lanternvale/content" : "";
}

} // namespace

int main(int argc, char** argv) try {
    std::string source = "content";
    std::string out = "build/content";
    bool noCache = false;
    Content::BuildOptions options;
    options.threads = std::thread::hardware_concurrency();

    CLI::App flags("Makes the models, pictures and sounds that Lanternvale ships from their recipes.");
    flags.add_option("--source", source, "The authored sources")->capture_default_str();
    flags.add_option("--out", out, "Where the files go")->capture_default_str();
    flags.add_option("--only", options.only, "Just the recipes and files whose names contain this; may be repeated");
    flags.add_option("-j,--jobs", options.threads, "Recipes at a time")->check(CLI::Range(1, 256));
    flags.add_flag("--no-cache", noCache, "Neither read nor fill the cache that clones share");
    // Returns from main on a bad flag or on --help. The strings source and out hold their final
    // values only after this, so they are copied into use below it.
    CLI11_PARSE(flags, argc, argv);

    options.outFolder = out;
    options.cacheFolder = noCache ? "" : DefaultCacheFolder();
    options.onMade = [](const std::string& recipe, double seconds) {
        // Quick recipes go unmentioned, so the log shows just those that took half a second or
        // more.
        if (seconds >= 0.5) {
            std::fprintf(stderr, "  made %s (%.1f s)\n", recipe.c_str(), seconds);
        }
    };

    Content::RecipeBook book(source, Content::OwnSourceHashes());
    Content::RegisterAllRecipes(book);
    const Content::BuildReport report = Content::Build(book, options);
    for (const std::string& error : report.errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    std::printf("Content: %d made, %d from the cache, %d unchanged, %d removed, %zu failed\n", report.made,
                report.reused, report.unchanged, report.removed, report.errors.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
