/*
 * Builds a collection from distinct groups, in whose totals a resource that several groups share
 * counts once.
 */
#include "framework/resource/manager/ResourceGroup.h"

#include "framework/core/Require.h"

namespace ZellFramework {

ResourceGroupCollection::ResourceGroupCollection(const std::vector<ResourceGroup*>& groups, const ResourceInfos& infos)
    : ResourceTally(infos) {
    Require(!groups.empty(), "Resource groups is invalid.");
    for (ResourceGroup* group : groups) {
        Require(group != nullptr, "Resource group index '{0}' is invalid.", m_ResourceGroups.size());
        Require(std::ranges::count(groups, group) == 1, "Resource group '{0}' duplicated.", group->Name());
        m_ResourceGroups.push_back(group);
        for (const ResourceName& name : group->ResourceNames()) {
            Require(infos.contains(name), "Resource info '{0}' is invalid.", name.FullName());
            // AddResource would add the lengths again for a name already in the set: two groups
            // that share a 100-byte resource must total 100, not 200.
            if (!ResourceNames().contains(name)) {
                AddResource(infos.at(name));
            }
        }
    }
}

} // namespace ZellFramework
