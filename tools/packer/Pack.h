#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Packer {

/// Versions that the packer derives from the contents start here; numbered releases stay below.
inline constexpr std::int32_t kFirstDerivedVersion = 100'000'000;

struct Options {
    /// Holds "Assets", and "Streaming" if there is one.
    std::string contentFolder = "build/content";
    std::string manifestPath = "content/resources.json";
    std::string outputFolder = "build/packed";
    std::string gameVersion = "1.0.0";
    std::string platform = "Android";
    /// A numbered release, which stays beside the others. Without one, the number is derived from the contents, so
    /// that a device never takes its list to be current after an edit, and the release replaces the last such one.
    std::optional<std::int32_t> resourceVersion;
    /// Bytes; a larger resource is split.
    std::int64_t budget = std::int64_t{4} << 20;
};

struct Report {
    /// The platform's folder of this release.
    std::string releaseFolder;
    std::int32_t resourceVersion = 0;
    int assetCount = 0;
    int resourceCount = 0;
    std::int64_t compressedLength = 0;
    /// Each group's name and what it takes to download.
    std::vector<std::pair<std::string, std::int64_t>> groupLengths;
    std::vector<std::string> warnings;
};

/// Writes everything that docs/resources.md lists under the output folder. The same input gives the same bytes, and
/// files that are right already are left alone. A fault in the assets or the manifest throws before any is touched.
Report Pack(const Options& options);

} // namespace Packer
