#pragma once

#include "base/OrderedMap.h"
#include "framework/resource/lists/VersionLists.h"
#include "framework/resource/manager/ResourceGroup.h"

#include <memory>
#include <unordered_map>

namespace ZellFramework {

/// Every asset, resource and group of the current release. Empty until a list has been read; pointers to its resources
/// and groups hold for as long as it lives.
class ResourceCatalogue {
public:
    /// Takes in the entries that suit the variant, none of them ready yet, and returns them in name order.
    /// `entries` are the list's `CheckedEntries`. Throws, and stays as it was, if a resource or asset comes twice.
    std::vector<ResourceInfo*> Fill(const ListContents& list, const std::vector<ResourceEntry>& entries,
                                    const std::string& variant);
    /// Nothing can be loaded from then on.
    void ForgetAssets() { m_AssetInfos.clear(); }

    [[nodiscard]] const std::string& ApplicableGameVersion() const { return m_ApplicableGameVersion; }
    [[nodiscard]] int InternalResourceVersion() const { return m_InternalResourceVersion; }
    [[nodiscard]] int AssetCount() const { return static_cast<int>(m_AssetInfos.size()); }
    [[nodiscard]] int ResourceCount() const { return static_cast<int>(m_ResourceInfos.size()); }

    /// Null for what is unknown.
    [[nodiscard]] const AssetInfo* FindAsset(const std::string& assetName) const;
    [[nodiscard]] const ResourceInfo* FindResourceOf(const std::string& assetName) const;
    [[nodiscard]] ResourceGroup* FindGroup(const std::string& name) const;

    [[nodiscard]] std::vector<IResourceGroup*> Groups() const;
    [[nodiscard]] std::unique_ptr<IResourceGroupCollection> Collect(const std::vector<std::string>& groupNames) const;

private:
    ResourceGroup& GetOrAddResourceGroup(const std::string& name);

    std::string m_ApplicableGameVersion;
    int m_InternalResourceVersion = 0;
    std::unordered_map<std::string, AssetInfo> m_AssetInfos;
    ResourceInfos m_ResourceInfos;
    Base::OrderedMap<std::string, std::unique_ptr<ResourceGroup>> m_ResourceGroups;
};

} // namespace ZellFramework
