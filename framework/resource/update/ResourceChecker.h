#pragma once

#include "framework/resource/manager/ResourceContext.h"

namespace ZellFramework {

struct CheckResult {
    int movedCount = 0;
    int removedCount = 0;
    /// In name order.
    std::vector<ResourceInfo*> toUpdate;
};

/// Runs once a start. Compares what the server offers with what came with the app and what was downloaded before,
/// fills the catalogue, and takes out of the read-write area what is no longer of use.
///
/// A local list that is missing counts as empty, and so does a read-write list that is damaged. A missing or damaged
/// server list throws, from the helper's callback; a damaged one is deleted first, so that it is fetched again.
class ResourceChecker final : public Base::Object {
public:
    using Complete = Base::Delegate<void(const CheckResult&)>;

    explicit ResourceChecker(ResourceContext& context) : m_Context(context) {}

    void CheckResources(const Complete& complete);
    /// Whatever is under way reports nothing.
    void Shutdown() { Expire(); }

private:
    using LocalEntries = std::map<ResourceName, ResourceEntry>;

    void LoadLocalList(StorageArea area);
    void OnUpdatableListLoaded(Base::ByteView bytes);
    void OnLocalListLoaded(StorageArea area, std::optional<Base::ByteView> bytes);
    [[nodiscard]] LocalEntries ParseLocalList(StorageArea area, Base::ByteView bytes) const;

    /// Finds names asked for in ascending order by walking the entries once, rather than searching them for each.
    class AscendingLookup {
    public:
        explicit AscendingLookup(LocalEntries& entries) : m_Entries(entries), m_Next(entries.begin()) {}
        /// End if there is none. Quickest when each name comes after the one asked for before it.
        [[nodiscard]] LocalEntries::iterator Find(const ResourceName& name);
        /// `found` is what Find returned last.
        void Erase(LocalEntries::iterator found);

    private:
        LocalEntries& m_Entries;
        LocalEntries::iterator m_Next;
    };

    void RefreshCheckInfoStatus();
    /// The files of the read-write area that the offered list leaves room for, relative to it.
    [[nodiscard]] std::set<std::string> NamedFiles() const;
    /// Decides where the resource comes from, and takes its entry out of the read-write entries if that copy is kept.
    /// Resources are placed in name order.
    void Place(ResourceInfo& resource, AscendingLookup& shipped, AscendingLookup& stored, CheckResult& result);

    ResourceContext& m_Context;
    Complete m_Complete;
    /// Each is none until its list has been read. The offered ones are in name order.
    std::optional<std::vector<ResourceInfo*>> m_Offered;
    std::optional<LocalEntries> m_ReadOnlyEntries;
    std::optional<LocalEntries> m_ReadWriteEntries;
};

} // namespace ZellFramework
