#pragma once

#include "framework/resource/lists/VersionLists.h"
#include "tools/packer/AssetGraph.h"
#include "tools/packer/Manifest.h"

namespace Packer {

/// What goes where.
struct Plan {
    /// The version list, but for its versions and its resources' lengths and checksums.
    ZellFramework::ListContents list;
    std::set<std::string> builtIn;
    std::vector<std::string> warnings;
};

/// Puts each asset in one resource, and splits a resource of more than `budget` bytes by the bits of a hash of its
/// assets' names, so that adding or changing an asset leaves the other parts as they were. A group gets its own
/// resources and all that they need, less what the groups before it have brought.
///
/// Throws an Error with a line for each asset that nothing claims.
[[nodiscard]] Plan MakePlan(const Manifest& manifest, const AssetGraph& graph, std::int64_t budget);

} // namespace Packer
