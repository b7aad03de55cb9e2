/*
 * Decides which assets are built in, which resource each of the others goes to, and which
 * resources each group brings. Planner works in one pass whose steps feed one another: the
 * built-in assets are chosen first, the manifest's patterns then claim the rest, and AddResource
 * turns each claim into one or more list entries. Along the way it records where each asset went
 * and for which group, and from these records the dependency indexes and the groups are made at
 * the end. Indexes in the list are positions in its vectors, so entries are only ever appended.
 */
#include "tools/packer/Plan.h"

#include "base/Text.h"
#include "framework/core/Require.h"
#include "framework/resource/manager/ResourceInfo.h"
#include "tools/packer/Gzip.h"

#include <algorithm>

namespace Packer {
namespace {

using Names = std::vector<std::string>;

/// Generous, for an asset's share of its bundle's header and index.
constexpr std::int64_t kOverheadPerAsset = 300;
// The bits in a name's checksum, and so the depth at which splitting ends: names that agree in all
// of them cannot be told apart.
constexpr unsigned kHashBits = 32;

class Planner {
public:
    Planner(const Manifest& manifest, const AssetGraph& graph, std::int64_t budget)
        : m_Manifest(manifest), m_Graph(graph), m_Budget(budget) {}

    // Can be called only once, since it moves the plan out at the end.
    Plan Make() {
        // ChooseBuiltIn runs first, as Claim reads the built-in set that it stores in the plan.
        const std::vector<Names> claims = Claim(ChooseBuiltIn());
        for (std::size_t i = 0; i < claims.size(); ++i) {
            AddResource(m_Manifest.resources[i], claims[i], "", 0);
        }
        // Waits until all resources are added, because an asset may depend on one in a later
        // resource, whose index is not known before.
        for (ZellFramework::ListedAsset& asset : m_Plan.list.assets) {
            for (const std::string& dependency : m_Graph.at(asset.Name).dependencies) {
                // One that is in no resource is built in, and so always at hand.
                if (const auto place = m_Places.find(dependency); place != m_Places.end()) {
                    asset.DependencyAssetIndexes.push_back(place->second.asset);
                }
            }
        }
        for (const Manifest::Group& group : m_Manifest.groups) {
            AddGroup(group);
        }
        return std::move(m_Plan);
    }

private:
    struct Place {
        std::int32_t asset;
        std::int32_t resource;
    };

    /// Returns the assets that the manifest names itself.
    Names ChooseBuiltIn() {
        Names named;
        for (const std::string& pattern : m_Manifest.builtIn) {
            const std::size_t before = named.size();
            for (const auto& [name, asset] : m_Graph) {
                if (m_Manifest.Matches(pattern, name)) {
                    named.push_back(name);
                }
            }
            ZellFramework::Require(named.size() > before, "{0}{1}: listed as built in, but does not exist",
                                   m_Manifest.root, pattern);
        }
        m_Plan.builtIn = WithDependencies(m_Graph, named);
        return named;
    }

    /// The assets of each of the manifest's resources.
    [[nodiscard]] std::vector<Names> Claim(const Names& onlyBuiltIn) const {
        std::vector<Names> claims(m_Manifest.resources.size());
        Names faults;
        for (const auto& entry : m_Graph) {
            const std::string& name = entry.first;
            if (std::ranges::count(onlyBuiltIn, name) > 0) {
                continue;
            }
            const auto matches = [&](const std::string& pattern) { return m_Manifest.Matches(pattern, name); };
            const auto owner = std::ranges::find_if(m_Manifest.resources, [&](const Manifest::Resource& resource) {
                return std::ranges::any_of(resource.assets, matches);
            });
            if (owner != m_Manifest.resources.end()) {
                claims[owner - m_Manifest.resources.begin()].push_back(name);
            } else if (!m_Plan.builtIn.contains(name) && std::ranges::none_of(m_Manifest.leftOut, matches)) {
                faults.push_back(name + ": no resource of the manifest claims it");
            }
        }
        ZellFramework::Require(faults.empty(), "{0}", Base::Text::Join(faults, "\n"));
        return claims;
    }

    /// `branch` holds the first `depth` bits of the assets' hashes.
    void AddResource(const Manifest::Resource& resource, const Names& assets, const std::string& branch,
                     unsigned depth) {
        std::int64_t length = 0;
        for (const std::string& name : assets) {
            length += m_Graph.at(name).length + kOverheadPerAsset;
        }
        if (length > m_Budget && assets.size() > 1 && depth < kHashBits) {
            std::array<Names, 2> halves;
            for (const std::string& name : assets) {
                // Takes the lowest bit first: a checksum that ends in binary 110 goes to half 0,
                // then to half 1, and so into a part whose name ends in "-01".
                halves[static_cast<std::uint32_t>(Crc32(Base::AsBytes(name))) >> depth & 1U].push_back(name);
            }
            AddResource(resource, halves[0], branch + "0", depth + 1);
            AddResource(resource, halves[1], branch + "1", depth + 1);
            return;
        }
        // A split can leave one half empty, and a manifest's resource may match nothing. Neither
        // gets an entry, so positions in the list differ from those in the manifest.
        if (assets.empty()) {
            return;
        }
        if (length > m_Budget && !resource.mayExceedBudget) {
            m_Plan.warnings.push_back(
                Base::Format("{0}: {1:N0} bytes, over the budget of {2:N0}", assets.front(), length, m_Budget));
        }

        ZellFramework::ListContents& list = m_Plan.list;
        ZellFramework::ListedResource listed{.Name = resource.name + (branch.empty() ? "" : "-" + branch),
                                             .Extension = ZellFramework::DefaultExtension};
        for (const std::string& name : assets) {
            // Both sizes are read before anything is appended, and so are the indexes that the
            // asset and the resource are about to get.
            const Place place{static_cast<std::int32_t>(list.assets.size()),
                              static_cast<std::int32_t>(list.resources.size())};
            m_Places.emplace(name, place);
            m_GroupAssets[resource.group].push_back(name);
            list.assets.push_back({name});
            listed.AssetIndexes.push_back(place.asset);
        }
        list.resources.push_back(std::move(listed));
    }

    // Lists the resources that the group needs beyond those of the group named in `after`. That
    // group has to be added earlier: for a name not met yet the map gives an empty set, and shared
    // resources would be listed again.
    void AddGroup(const Manifest::Group& group) {
        std::set<std::int32_t> present = m_PresentAfter[group.after];
        ZellFramework::ListedResourceSet listed{group.name};
        for (const std::string& name : WithDependencies(m_Graph, m_GroupAssets[group.name])) {
            const auto place = m_Places.find(name);
            // The insertion succeeds only the first time, so a resource that holds several needed
            // assets is listed once.
            if (place != m_Places.end() && present.insert(place->second.resource).second) {
                listed.ResourceIndexes.push_back(place->second.resource);
            }
        }
        std::ranges::sort(listed.ResourceIndexes);
        m_Plan.list.resourceGroups.push_back(std::move(listed));
        m_PresentAfter[group.name] = std::move(present);
    }

    const Manifest& m_Manifest;
    const AssetGraph& m_Graph;
    std::int64_t m_Budget;
    Plan m_Plan;
    // Holds only assets that are in a resource; a name that is missing here adds no dependency
    // index and no resource to a group.
    std::map<std::string, Place> m_Places;
    std::map<std::string, Names> m_GroupAssets;
    /// The resources that a device has once a group is up to date.
    std::map<std::string, std::set<std::int32_t>> m_PresentAfter;
};

} // namespace

Plan MakePlan(const Manifest& manifest, const AssetGraph& graph, std::int64_t budget) {
    return Planner(manifest, graph, budget).Make();
}

} // namespace Packer
