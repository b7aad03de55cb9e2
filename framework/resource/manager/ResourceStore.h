#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Stream.h"
#include "framework/resource/lists/VersionLists.h"
#include "framework/resource/manager/ResourceInfo.h"

#include <map>
#include <set>

namespace ZellFramework {

class IFileSystem;
class IFileSystemManager;

/// The two folders that resources lie in, as plain files or in containers. All that changes files is about the
/// read-write area, and throws if the disk fails.
class ResourceStore {
public:
    static constexpr int FileSystemMaxFileCount = 16384;
    static constexpr int FileSystemMaxBlockCount = 262144;

    [[nodiscard]] const std::string& Folder(StorageArea area) const;
    void SetFolder(StorageArea area, const std::string& path);
    void SetFileSystemManager(IFileSystemManager* manager);

    [[nodiscard]] std::string PathOf(StorageArea area, const std::string& fileName) const;
    /// Where the resource is, or would be, as a plain file of the read-write area.
    [[nodiscard]] std::string PlainPath(const ResourceEntry& resource) const;
    [[nodiscard]] static std::string ContainerFileName(const std::string& fileSystemName);

    /// Opens a container. One of the read-write area is made if it is missing or damaged.
    [[nodiscard]] IFileSystem& GetFileSystem(const std::string& name, StorageArea area);

    /// Whether it is where the entry says, at that length and with that checksum. This reads the whole resource: what
    /// the disk damaged in place is not taken for whole, and is logged. Unreadable is not held.
    [[nodiscard]] bool Holds(const ResourceEntry& resource);
    void Remove(const ResourceEntry& resource);
    /// The same contents, from one container or plain file to another.
    void Move(const ResourceEntry& from, const ResourceEntry& to);
    void RemoveEmptyFileSystems();
    void RemoveEmptyFolders() const;
    /// Deletes every file of the read-write area that is none of `names`, which are relative to it, nor an open
    /// container, and returns how many it deleted.
    int RemoveFilesBut(const std::set<std::string>& names) const;

    /// Notes a resource that is whole and on the disk, for the next read-write list.
    void Record(const ResourceEntry& resource);
    [[nodiscard]] LocalVersionList RecordedResources() const;

private:
    /// Reads the stream to its end.
    [[nodiscard]] static bool IsWhole(Base::Stream& stored, const ResourceEntry& resource);
    [[nodiscard]] IFileSystem* FindReadWriteFileSystem(const std::string& name);

    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    Base::Ref<IFileSystemManager> m_FileSystemManager;
    /// By path.
    std::set<std::string> m_ReadWriteFileSystems;
    std::map<ResourceName, ResourceEntry> m_ReadWriteResourceInfos;
};

/// With exactly one "/" between the two.
[[nodiscard]] std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace ZellFramework
