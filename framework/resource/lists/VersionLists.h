#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the four kinds of list, as they were read: nothing here checks an index or a name's safety.

namespace ZellFramework {

struct ListedAsset {
    std::string Name;
    /// Positions in the list's assets.
    std::vector<std::int32_t> DependencyAssetIndexes;

    bool operator==(const ListedAsset&) const = default;
};

/// A resource of any list. What a list's format does not hold stays zero or empty.
struct ListedResource {
    std::string Name;
    /// Empty for none.
    std::string Variant;
    /// Empty only in version 0 lists, which have no such field.
    std::string Extension;
    std::uint8_t LoadType = 0;
    std::int32_t Length = 0;
    /// CRC-32 of the plain, unencrypted bytes.
    std::int32_t HashCode = 0;
    /// Of the file on the server, or of the entry in a pack.
    std::int32_t CompressedLength = 0;
    std::int32_t CompressedHashCode = 0;
    /// Positions in the list's assets.
    std::vector<std::int32_t> AssetIndexes;
    /// Within a pack's data area.
    std::int64_t Offset = 0;

    bool operator==(const ListedResource&) const = default;
};

/// A file system or a resource group.
struct ListedResourceSet {
    std::string Name;
    /// Positions in the list's resources.
    std::vector<std::int32_t> ResourceIndexes;

    bool operator==(const ListedResourceSet&) const = default;
};

/// Everything that a list can hold.
struct ListContents {
    std::string applicableGameVersion;
    std::int32_t internalResourceVersion = 0;
    std::vector<ListedAsset> assets;
    std::vector<ListedResource> resources;
    std::vector<ListedResourceSet> fileSystems;
    std::vector<ListedResourceSet> resourceGroups;

    bool operator==(const ListContents&) const = default;
};

/// What the lists share. A list made without contents is invalid, and its getters throw.
class VersionList {
public:
    using Resource = ListedResource;

    [[nodiscard]] bool IsValid() const { return m_Contents.has_value(); }
    [[nodiscard]] const ListContents& Contents() const;
    [[nodiscard]] const std::vector<ListedResource>& Resources() const { return Contents().resources; }

protected:
    /// The texts for an invalid list and for each kind of element without a name.
    struct Refusals {
        const char* invalid;
        const char* asset = "Name is invalid.";
        const char* resource = "Name is invalid.";
        const char* fileSystem = "Name is invalid.";
        const char* resourceGroup = "Name is invalid.";
    };

    VersionList(std::optional<ListContents> contents, const Refusals& refusals);

private:
    std::optional<ListContents> m_Contents;
    const char* m_InvalidMessage;
};

/// A list that describes a whole release: its assets, resources, file systems and groups.
class ReleaseVersionList : public VersionList {
public:
    using Asset = ListedAsset;
    using FileSystem = ListedResourceSet;
    using ResourceGroup = ListedResourceSet;

    [[nodiscard]] const std::string& ApplicableGameVersion() const { return Contents().applicableGameVersion; }
    [[nodiscard]] std::int32_t InternalResourceVersion() const { return Contents().internalResourceVersion; }
    [[nodiscard]] const std::vector<Asset>& Assets() const { return Contents().assets; }
    [[nodiscard]] const std::vector<FileSystem>& FileSystems() const { return Contents().fileSystems; }
    [[nodiscard]] const std::vector<ResourceGroup>& ResourceGroups() const { return Contents().resourceGroups; }

protected:
    using VersionList::VersionList;
};

/// What ships inside an app that never updates.
class PackageVersionList final : public ReleaseVersionList {
public:
    explicit PackageVersionList(std::optional<ListContents> contents = std::nullopt);
};

/// What the server offers.
class UpdatableVersionList final : public ReleaseVersionList {
public:
    explicit UpdatableVersionList(std::optional<ListContents> contents = std::nullopt);
};

/// What the read-only or the read-write area holds.
class LocalVersionList final : public VersionList {
public:
    using FileSystem = ListedResourceSet;

    explicit LocalVersionList(std::optional<ListContents> contents = std::nullopt);

    [[nodiscard]] const std::vector<FileSystem>& FileSystems() const { return Contents().fileSystems; }
};

/// The head of a resource pack: one file that brings several resources without the network.
class ResourcePackVersionList final : public VersionList {
public:
    ResourcePackVersionList();
    ResourcePackVersionList(std::int32_t offset, std::int64_t length, std::int32_t hashCode,
                            std::vector<ListedResource> resources);

    /// Where the data area starts in the pack, how long it is, and its CRC-32.
    [[nodiscard]] std::int32_t Offset() const { return Checked(m_Offset); }
    [[nodiscard]] std::int64_t Length() const { return Checked(m_Length); }
    [[nodiscard]] std::int32_t HashCode() const { return Checked(m_HashCode); }

private:
    template <class T>
    [[nodiscard]] T Checked(T value) const {
        static_cast<void>(Contents());
        return value;
    }

    std::int32_t m_Offset = 0;
    std::int64_t m_Length = 0;
    std::int32_t m_HashCode = 0;
};

} // namespace ZellFramework
