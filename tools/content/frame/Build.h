#pragma once

#include "tools/content/frame/RecipeBook.h"

namespace Content {

struct BuildOptions {
    std::filesystem::path outFolder;
    std::filesystem::path cacheFolder; ///< Empty for no shared cache.
    std::vector<std::string> only;     ///< If any, just the recipes whose names contain one of these.
    unsigned threads = 1;
    std::function<void(const std::string& recipe, double seconds)> onMade; ///< Called by one thread at a time.
};

struct BuildReport {
    int made = 0;
    int reused = 0; ///< Taken from the shared cache.
    int unchanged = 0;
    int removed = 0;                 ///< Files that nothing makes any more.
    std::vector<std::string> errors; ///< Each names its recipe, whose earlier files are left as they were.
};

/// Brings the output folder up to date. It removes only files that an earlier build wrote.
[[nodiscard]] BuildReport Build(const RecipeBook& book, const BuildOptions& options);

} // namespace Content
