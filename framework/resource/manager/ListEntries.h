#pragma once

#include "framework/resource/lists/VersionLists.h"
#include "framework/resource/manager/ResourceInfo.h"

#include <vector>

namespace ZellFramework {

/// A list's resources in its order, safe to act on. A list may come from anywhere and its names become paths that are
/// written and deleted, so this throws for a name that leaves its area or is one of the lists' own, and for an index,
/// length or load type out of range.
[[nodiscard]] std::vector<ResourceEntry> CheckedEntries(const ListContents& list);

} // namespace ZellFramework
