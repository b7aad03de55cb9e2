#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Packer {

struct AssetFile {
    std::int64_t length = 0;
    /// What must be loaded first. A scene may be named by another asset, but is never its dependency.
    std::vector<std::string> dependencies;
};

/// Every asset by name.
using AssetGraph = std::map<std::string, AssetFile>;

/// Reads the files under `contentFolder`/Assets. Throws one Error with a line for each missing reference, cycle,
/// unreadable document and illegal name.
[[nodiscard]] AssetGraph ScanAssets(const std::string& contentFolder);

/// The assets and all that they depend on, however indirectly.
[[nodiscard]] std::set<std::string> WithDependencies(const AssetGraph& graph, std::vector<std::string> assets);

} // namespace Packer
