/*
 * Keeps the size and progress figures of a set of resources, for one group or for several taken
 * together. Totals are summed once, as resources are added, while the ready figures are counted
 * anew from the shared resource table on each call. So nothing has to tell a group that a resource
 * became ready, but each ready figure costs a walk over its names.
 */
#pragma once

#include "base/Object.h"
#include "framework/resource/manager/IResourceGroup.h"
#include "framework/resource/manager/ResourceInfo.h"

#include <algorithm>
#include <map>
#include <set>

namespace ZellFramework {

using ResourceInfos = std::map<ResourceName, ResourceInfo>;

/// The figures that a group and a collection of groups share. `infos` must outlive it.
template <class Interface>
class ResourceTally : public Interface {
public:
    explicit ResourceTally(const ResourceInfos& infos) : m_ResourceInfos(infos) {}

    /// A resource added twice counts once, but its lengths count twice. Resources added in name order are added in
    /// constant time each, and others in logarithmic time.
    void AddResource(const ResourceEntry& resource) {
        m_ResourceNames.insert(m_ResourceNames.end(), resource.name);
        m_TotalLength += resource.length;
        m_TotalCompressedLength += resource.compressedLength;
    }

    [[nodiscard]] const std::set<ResourceName>& ResourceNames() const { return m_ResourceNames; }

    // An empty tally is ready, as 0 >= 0, and its Progress is 1.
    [[nodiscard]] bool Ready() const override { return ReadyCount() >= TotalCount(); }
    [[nodiscard]] int TotalCount() const override { return static_cast<int>(m_ResourceNames.size()); }
    [[nodiscard]] int ReadyCount() const override { return CountReady().count; }
    [[nodiscard]] std::int64_t TotalLength() const override { return m_TotalLength; }
    [[nodiscard]] std::int64_t TotalCompressedLength() const override { return m_TotalCompressedLength; }
    [[nodiscard]] std::int64_t ReadyLength() const override { return CountReady().length; }
    [[nodiscard]] std::int64_t ReadyCompressedLength() const override { return CountReady().compressedLength; }

    [[nodiscard]] float Progress() const override {
        const std::int64_t ready = ReadyLength();
        // Callers take 1 to mean complete, so a few bytes missing among millions must not round up to it.
        constexpr float kNearlyDone = 0.9999999F;
        // The first case also covers a total of 0, which must not be divided by. With 300 of 400
        // bytes ready the result is 0.75; with 1,999,999,999 of 2,000,000,000 the float quotient
        // rounds to 1, and the cap brings it back below.
        return ready >= m_TotalLength
                   ? 1.0F
                   : std::min(static_cast<float>(ready) / static_cast<float>(m_TotalLength), kNearlyDone);
    }

    [[nodiscard]] std::vector<std::string> GetResourceNames() const override {
        std::vector<std::string> names;
        std::ranges::transform(m_ResourceNames, std::back_inserter(names), &ResourceName::FullName);
        return names;
    }

private:
    struct Sums {
        int count = 0;
        std::int64_t length = 0;
        std::int64_t compressedLength = 0;
    };

    // One walk gathers all three sums, of which each caller uses one. The lengths are those in the
    // table now, not those of the entry that was added, so they reach the totals only while the
    // two agree.
    [[nodiscard]] Sums CountReady() const {
        Sums sums;
        for (const ResourceName& name : m_ResourceNames) {
            // A name that the table lacks counts as not ready.
            if (const auto found = m_ResourceInfos.find(name); found != m_ResourceInfos.end() && found->second.ready) {
                ++sums.count;
                sums.length += found->second.length;
                sums.compressedLength += found->second.compressedLength;
            }
        }
        return sums;
    }

    // Held by reference, so ready flags set later are seen. The table may be refilled, but it must
    // stay the same object.
    const ResourceInfos& m_ResourceInfos;
    std::set<ResourceName> m_ResourceNames;
    std::int64_t m_TotalLength = 0;
    std::int64_t m_TotalCompressedLength = 0;
};

class ResourceGroup final : public Base::Object, public ResourceTally<IResourceGroup> {
public:
    ResourceGroup(std::string name, const ResourceInfos& infos) : ResourceTally(infos), m_Name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const override { return m_Name; }

private:
    std::string m_Name;
};

class ResourceGroupCollection final : public ResourceTally<IResourceGroupCollection> {
public:
    ResourceGroupCollection(const std::vector<ResourceGroup*>& groups, const ResourceInfos& infos);

    [[nodiscard]] const std::vector<IResourceGroup*>& GetResourceGroups() const override { return m_ResourceGroups; }

private:
    std::vector<IResourceGroup*> m_ResourceGroups;
};

} // namespace ZellFramework
