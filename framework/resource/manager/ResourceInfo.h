#pragma once

#include "framework/resource/manager/ResourceTypes.h"

#include <compare>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace ZellFramework {

inline constexpr const char* RemoteVersionListFileName = "ZellFrameworkVersion.dat";
inline constexpr const char* LocalVersionListFileName = "ZellFrameworkList.dat";
inline constexpr const char* DefaultExtension = "dat";

/// Ordered by name, then variant, then extension, byte by byte.
class ResourceName {
public:
    /// An empty variant is none.
    ResourceName(std::string name, std::string variant, std::string extension);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::string& Variant() const { return m_Variant; }
    [[nodiscard]] const std::string& Extension() const { return m_Extension; }

    /// What it is stored as: "ui.dat" or "ui.en.dat".
    [[nodiscard]] const std::string& FullName() const { return m_CachedFullName; }
    /// What the server calls it: "ui.en.0000abcd.dat", whatever its own extension.
    [[nodiscard]] std::string ServerName(std::int32_t hashCode) const;

    /// True for a resource without a variant too.
    [[nodiscard]] bool Suits(const std::string& variant) const { return m_Variant.empty() || m_Variant == variant; }

    // The full name follows from the other three, so comparing it too would only cost a fourth string compare on
    // every match.
    [[nodiscard]] std::strong_ordering operator<=>(const ResourceName& other) const {
        return std::tie(m_Name, m_Variant, m_Extension) <=> std::tie(other.m_Name, other.m_Variant, other.m_Extension);
    }
    [[nodiscard]] bool operator==(const ResourceName& other) const {
        return std::tie(m_Name, m_Variant, m_Extension) == std::tie(other.m_Name, other.m_Variant, other.m_Extension);
    }

private:
    std::string m_Name;
    std::string m_Variant;
    std::string m_Extension;
    std::string m_CachedFullName;
};

/// One resource as some list describes it, with its names checked and its file system looked up.
struct ResourceEntry {
    ResourceName name;
    /// Empty when the resource is a plain file.
    std::string fileSystemName;
    LoadType loadType = LoadType::LoadFromFile;
    std::int32_t length = 0;
    std::int32_t hashCode = 0;
    std::int32_t compressedLength = 0;
    std::int32_t compressedHashCode = 0;

    [[nodiscard]] bool UseFileSystem() const { return !fileSystemName.empty(); }
    [[nodiscard]] bool IsLoadFromBinary() const { return loadType >= LoadType::LoadFromBinary; }
    [[nodiscard]] bool IsCompressed() const { return length != compressedLength || hashCode != compressedHashCode; }

    /// Wherever either is stored.
    [[nodiscard]] bool HasSameContents(const ResourceEntry& other) const {
        return loadType == other.loadType && length == other.length && hashCode == other.hashCode;
    }
};

enum class StorageArea { ReadOnly, ReadWrite };

/// A resource of the current release, and its state on this device.
struct ResourceInfo : ResourceEntry {
    StorageArea area = StorageArea::ReadWrite;
    bool ready = false;
    /// How often its download has been given up. A load that waits for the resource watches this.
    int abandonedDownloads = 0;
};

struct AssetInfo {
    ResourceName resourceName;
    std::vector<std::string> dependencyAssetNames;
};

} // namespace ZellFramework
