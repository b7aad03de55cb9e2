/*
 * Turns a parsed version list into resource entries, refusing the whole list at the first bad
 * value. Entries are built first, in list order, because containers then refer to them by index
 * and write their names into them. Groups and asset dependencies are only checked here, so a
 * caller can index with them afterwards.
 */
#include "framework/resource/manager/ListEntries.h"

#include "base/Text.h"
#include "framework/core/Require.h"

#include <algorithm>
#include <utility>

namespace ZellFramework {
namespace {

// The name is cut only at '/', so a backslash is refused outright, and a colon too, which stops
// drive prefixes. For example, "a/../b.dat" fails on its middle step, while "a/b.dat" passes.
void RequireSafePath(const std::string& path) {
    // Taking the byte as unsigned keeps the bytes of non-ASCII UTF-8 names above the space, where
    // a signed char would be negative and count as a control character.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '\\' || byte == ':'; };
    const auto leaves = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    Require(std::ranges::none_of(path, isForbidden) && std::ranges::none_of(Base::Text::Split(path, '/'), leaves) &&
                path != RemoteVersionListFileName && path != LocalVersionListFileName,
            "The version list holds the illegal name '{0}'.", path);
}

// With a count of 3, indexes 0 to 2 pass and 3 or -1 throws; an empty set of indexes passes.
void RequireInRange(const std::vector<std::int32_t>& indexes, std::size_t count, const std::string& owner) {
    for (const std::int32_t index : indexes) {
        Require(index >= 0 && std::cmp_less(index, count), "The version list gives '{0}' the index {1}, among {2}.",
                owner, index, count);
    }
}

} // namespace

std::vector<ResourceEntry> CheckedEntries(const ListContents& list) {
    std::vector<ResourceEntry> entries;
    entries.reserve(list.resources.size());
    for (const ListedResource& resource : list.resources) {
        ResourceName name(resource.Name, resource.Variant,
                          resource.Extension.empty() ? DefaultExtension : resource.Extension);
        // The full name is checked, with variant and extension, since that is what can clash with
        // the lists' own file names.
        RequireSafePath(name.FullName());
        RequireInRange(resource.AssetIndexes, list.assets.size(), resource.Name);
        const auto loadType = static_cast<LoadType>(resource.LoadType);
        Require(loadType <= LoadType::LoadFromBinaryAndDecrypt, "The version list gives '{0}' the load type {1}.",
                resource.Name, loadType);
        Require(resource.Length >= 0 && resource.CompressedLength >= 0,
                "The version list gives '{0}' a negative length.", resource.Name);
        // One entry for each listed resource keeps both orders the same, which the indexes below
        // depend on. The container name stays empty for a resource that no container claims.
        entries.push_back({std::move(name), "", loadType, resource.Length, resource.HashCode, resource.CompressedLength,
                           resource.CompressedHashCode});
    }
    for (const ListedResourceSet& fileSystem : list.fileSystems) {
        RequireSafePath(fileSystem.Name + "." + DefaultExtension);
        RequireInRange(fileSystem.ResourceIndexes, entries.size(), fileSystem.Name);
        // If two containers claim the same resource, the later one in the list wins.
        for (const std::int32_t index : fileSystem.ResourceIndexes) {
            entries[index].fileSystemName = fileSystem.Name;
        }
    }
    for (const ListedResourceSet& group : list.resourceGroups) {
        RequireInRange(group.ResourceIndexes, entries.size(), group.Name);
    }
    for (const ListedAsset& asset : list.assets) {
        RequireInRange(asset.DependencyAssetIndexes, list.assets.size(), asset.Name);
    }
    return entries;
}

} // namespace ZellFramework
