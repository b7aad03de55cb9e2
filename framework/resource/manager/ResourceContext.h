#pragma once

#include "framework/resource/lists/VersionListSerializers.h"
#include "framework/resource/manager/IResourceHelper.h"
#include "framework/resource/manager/ResourceCatalogue.h"
#include "framework/resource/manager/ResourceStore.h"

namespace ZellFramework {

/// What the resource manager shares with its workers.
struct ResourceContext {
    ResourceMode mode = ResourceMode::Unspecified;
    std::string currentVariant;
    std::string updatePrefixUri;
    Base::Ref<IResourceHelper> helper;
    DecryptResourceCallback decrypt;

    ResourceCatalogue catalogue;
    ResourceStore store;

    /// Only those that the mode needs exist.
    std::unique_ptr<PackageVersionListSerializer> packageSerializer;
    std::unique_ptr<UpdatableVersionListSerializer> updatableSerializer;
    std::unique_ptr<ReadOnlyVersionListSerializer> readOnlySerializer;
    std::unique_ptr<ReadWriteVersionListSerializer> readWriteSerializer;
    std::unique_ptr<ResourcePackVersionListSerializer> resourcePackSerializer;

    /// The updatable list that was downloaded in this run, until the check has read it.
    std::optional<Base::Bytes> versionData;

    /// Has the helper read a file of one of the areas.
    void LoadFile(StorageArea area, const std::string& fileName, const LoadBytesCallbacks& callbacks,
                  const Base::UserData& userData = {}) const;
    /// With the app's callback or else the default one; does nothing to a resource that is not encrypted.
    void Decrypt(std::span<std::uint8_t> bytes, std::int64_t fileOffset, const ResourceInfo& resource) const;
    /// The address of a file in the server's folder.
    [[nodiscard]] std::string ServerAddress(const std::string& fileName) const;
};

/// For messages that must show that there was no reason given.
[[nodiscard]] std::string_view OrEmptyMark(const std::string& errorMessage);

} // namespace ZellFramework
