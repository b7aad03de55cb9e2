/*
 * Builds the tables of a release from its version list and answers lookups in them. Fill works on
 * local tables first, moves them into the members once no duplicate can turn up, and then fills
 * the groups. Lookups go from an asset's name to the resource that holds it, or from a group's
 * name to the group. The groups refer to the same resource table, so a resource that becomes ready
 * there shows in their figures too.
 */
#include "framework/resource/manager/ResourceCatalogue.h"

#include "framework/core/Require.h"

#include <algorithm>

namespace ZellFramework {

std::vector<ResourceInfo*> ResourceCatalogue::Fill(const ListContents& list, const std::vector<ResourceEntry>& entries,
                                                   const std::string& variant) {
    std::unordered_map<std::string, AssetInfo> assetInfos(list.assets.size());
    ResourceInfos resourceInfos;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ResourceEntry& entry = entries[i];
        // With the variant "en", both "ui.dat" and "ui.en.dat" pass, while "ui.fr.dat" is left out
        // along with its assets.
        if (!entry.name.Suits(variant)) {
            continue;
        }
        const auto [info, isNew] = resourceInfos.emplace(entry.name, ResourceInfo{entry});
        Require(isNew, "你必须保证 '{0}'资源包名称类对应的远程资源状态信息是唯一的", entry.name.FullName());

        // `entries[i]` must describe `list.resources[i]`, so the index counts skipped entries too.
        for (const std::int32_t assetIndex : list.resources[i].AssetIndexes) {
            const ListedAsset& asset = list.assets[assetIndex];
            const auto [assetInfo, isNewAsset] = assetInfos.emplace(asset.Name, AssetInfo{entry.name});
            Require(isNewAsset, "The version list holds the asset '{0}' twice.", asset.Name);
            for (const std::int32_t dependency : asset.DependencyAssetIndexes) {
                // Names come from the whole list, so a dependency may lie in a resource that was
                // skipped and then has no entry of its own here.
                assetInfo->second.dependencyAssetNames.push_back(list.assets[dependency].Name);
            }
        }
    }

    // Up to here only locals have changed, which is what lets a duplicate throw without harm to
    // the members.
    m_ApplicableGameVersion = list.applicableGameVersion;
    m_InternalResourceVersion = list.internalResourceVersion;
    m_AssetInfos = std::move(assetInfos);
    m_ResourceInfos = std::move(resourceInfos);

    // Groups are filled in name order, which their sets take in constant time a name rather than a search each.
    ResourceGroup& everything = GetOrAddResourceGroup("");
    std::vector<ResourceInfo*> taken;
    taken.reserve(m_ResourceInfos.size());
    for (auto& [name, info] : m_ResourceInfos) {
        everything.AddResource(info);
        // Taken after the move into the member; the nodes of a map stay where they are, so the
        // pointers remain valid.
        taken.push_back(&info);
    }
    std::vector<const ResourceEntry*> members;
    for (const ListedResourceSet& listed : list.resourceGroups) {
        members.clear();
        for (const std::int32_t index : listed.ResourceIndexes) {
            if (entries[index].name.Suits(variant)) {
                members.push_back(&entries[index]);
            }
        }
        std::ranges::sort(members, {}, &ResourceEntry::name);
        ResourceGroup& group = GetOrAddResourceGroup(listed.Name);
        for (const ResourceEntry* member : members) {
            group.AddResource(*member);
        }
    }
    return taken;
}

const AssetInfo* ResourceCatalogue::FindAsset(const std::string& assetName) const {
    const auto found = m_AssetInfos.find(assetName);
    return found != m_AssetInfos.end() ? &found->second : nullptr;
}

const ResourceInfo* ResourceCatalogue::FindResourceOf(const std::string& assetName) const {
    const AssetInfo* asset = FindAsset(assetName);
    // `at` finds it: Fill enters a resource before the assets that name it, and replaces both
    // tables together.
    return asset != nullptr ? &m_ResourceInfos.at(asset->resourceName) : nullptr;
}

ResourceGroup* ResourceCatalogue::FindGroup(const std::string& name) const {
    const auto* group = m_ResourceGroups.Find(name);
    return group != nullptr ? group->get() : nullptr;
}

std::vector<IResourceGroup*> ResourceCatalogue::Groups() const {
    std::vector<IResourceGroup*> groups;
    for (const auto& [name, group] : m_ResourceGroups) {
        groups.push_back(group.get());
    }
    return groups;
}

std::unique_ptr<IResourceGroupCollection> ResourceCatalogue::Collect(const std::vector<std::string>& groupNames) const {
    Require(!groupNames.empty(), "Resource group names is invalid.");
    std::vector<ResourceGroup*> groups;
    for (const std::string& name : groupNames) {
        // The group of all resources has the empty name, so it can be had from FindGroup but not
        // collected here.
        Require(!name.empty(), "Resource group name is invalid.");
        groups.push_back(FindGroup(name));
        Require(groups.back() != nullptr, "Resource group '{0}' is not exist.", name);
    }
    return std::make_unique<ResourceGroupCollection>(groups, m_ResourceInfos);
}

ResourceGroup& ResourceCatalogue::GetOrAddResourceGroup(const std::string& name) {
    std::unique_ptr<ResourceGroup>& group = m_ResourceGroups[name];
    if (!group) {
        group = std::make_unique<ResourceGroup>(name, m_ResourceInfos);
    }
    return *group;
}

} // namespace ZellFramework
