/*
 * Maps a resource entry to its place on the disk, a plain file or a file in a container, and
 * tests, moves and deletes it there. GetFileSystem notes the path of each read-write container it
 * is asked for, and RemoveEmptyFileSystems and RemoveFilesBut go by those notes. Record and
 * RecordedResources touch no file: they gather entries in memory and turn them into a list. The
 * folders and the file system manager must be set before the disk is used.
 */
#include "framework/resource/manager/ResourceStore.h"

#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/core/utility/Path.h"
#include "framework/core/utility/Verifier.h"
#include "framework/resource/filesystem/IFileSystemManager.h"
#include "framework/resource/lists/ListBody.h"
#include "framework/resource/manager/Decryption.h"

namespace ZellFramework {

namespace File = Base::File;

// "res" and "res/" both give "res/a.dat" for the name "a.dat". An empty folder gives just "a.dat",
// because a "/" in front would point at the root.
std::string JoinPath(const std::string& folder, const std::string& name) {
    const std::string regular = Utility::Path::GetRegularPath(folder);
    return regular.empty() || regular.ends_with('/') ? regular + name : regular + "/" + name;
}

const std::string& ResourceStore::Folder(StorageArea area) const {
    return area == StorageArea::ReadOnly ? m_ReadOnlyPath : m_ReadWritePath;
}

void ResourceStore::SetFolder(StorageArea area, const std::string& path) {
    (area == StorageArea::ReadOnly ? m_ReadOnlyPath : m_ReadWritePath) = path;
}

void ResourceStore::SetFileSystemManager(IFileSystemManager* manager) {
    m_FileSystemManager = manager;
}

std::string ResourceStore::PathOf(StorageArea area, const std::string& fileName) const {
    return JoinPath(Folder(area), fileName);
}

std::string ResourceStore::PlainPath(const ResourceEntry& resource) const {
    return PathOf(StorageArea::ReadWrite, resource.name.FullName());
}

std::string ResourceStore::ContainerFileName(const std::string& fileSystemName) {
    return fileSystemName + "." + DefaultExtension;
}

IFileSystem& ResourceStore::GetFileSystem(const std::string& name, StorageArea area) {
    Require(!name.empty(), "File system name is invalid.");
    const std::string path = PathOf(area, ContainerFileName(name));
    if (area == StorageArea::ReadWrite) {
        // Noted before the container is opened, so RemoveFilesBut spares it whichever way it is
        // opened below.
        m_ReadWriteFileSystems.insert(path);
    }
    if (IFileSystem* open = m_FileSystemManager->GetFileSystem(path)) {
        return *open;
    }
    if (area == StorageArea::ReadOnly) {
        return *m_FileSystemManager->LoadFileSystem(path, FileSystemAccess::Read);
    }
    if (File::Exists(path)) {
        // Only a container that is invalid in itself is made anew. Other errors go on to the
        // caller and leave the file as it is.
        try {
            return *m_FileSystemManager->LoadFileSystem(path, FileSystemAccess::ReadWrite);
        } catch (const InvalidFileSystemError& error) {
            ZellLog::Warning("{0} It is made anew, and what it held will be downloaded again.", error);
        }
    }
    File::MakeFolder(File::FolderOf(path));
    return *m_FileSystemManager->CreateFileSystem(path, FileSystemAccess::ReadWrite, FileSystemMaxFileCount,
                                                  FileSystemMaxBlockCount);
}

// Looks for the file first, because GetFileSystem would make a missing container, and a mere
// question or a removal must not leave an empty one behind.
IFileSystem* ResourceStore::FindReadWriteFileSystem(const std::string& name) {
    return File::Exists(PathOf(StorageArea::ReadWrite, ContainerFileName(name)))
               ? &GetFileSystem(name, StorageArea::ReadWrite)
               : nullptr;
}

bool ResourceStore::Holds(const ResourceEntry& resource) {
    try {
        if (!resource.UseFileSystem()) {
            const std::string path = PlainPath(resource);
            if (!File::Exists(path) || File::Length(path) != resource.length) {
                return false;
            }
            Base::FileStream file(path, Base::FileMode::Read);
            return IsWhole(file, resource);
        }
        IFileSystem* fileSystem = FindReadWriteFileSystem(resource.fileSystemName);
        const std::string& name = resource.name.FullName();
        // Without a container this is a default ZellFileInfo, which has to count as invalid: the
        // test below is what keeps the null pointer from being used.
        const ZellFileInfo file = fileSystem != nullptr ? fileSystem->GetFileInfo(name) : ZellFileInfo();
        if (!file.IsValid() || file.Length != resource.length) {
            return false;
        }
        std::optional<Base::Bytes> bytes = fileSystem->ReadFile(name);
        if (!bytes) {
            return false;
        }
        Base::MemoryStream stream(std::move(*bytes));
        return IsWhole(stream, resource);
    } catch (const Base::Error& error) {
        ZellLog::Warning("'{0}' cannot be read, so it will be downloaded again: {1}", resource.name.FullName(), error);
        return false;
    }
}

bool ResourceStore::IsWhole(Base::Stream& stored, const ResourceEntry& resource) {
    // The hash code is that of the decrypted bytes, but they are stored encrypted.
    const std::int32_t found =
        Utility::Verifier::GetCrc32(stored, ListBody::MaskOf(resource.hashCode), EncryptedLength(resource));
    if (found != resource.hashCode) {
        ZellLog::Warning("'{0}' is damaged, so it will be downloaded again: its checksum is {1}, not {2}",
                         resource.name.FullName(), found, resource.hashCode);
    }
    return found == resource.hashCode;
}

void ResourceStore::Remove(const ResourceEntry& resource) {
    if (!resource.UseFileSystem()) {
        File::Delete(PlainPath(resource));
    } else if (IFileSystem* fileSystem = FindReadWriteFileSystem(resource.fileSystemName)) {
        fileSystem->DeleteFile(resource.name.FullName());
    }
}

// The plain path is the halfway house. From container A to container B the file is saved out of A,
// deleted there, written into B, and then the plain copy is deleted. If only one side is a
// container, the other half is skipped. A copy is deleted only once the next one exists, so a step
// that fails leaves one. Both entries must have the same name, since only the target's is used.
void ResourceStore::Move(const ResourceEntry& from, const ResourceEntry& to) {
    const std::string& name = to.name.FullName();
    const std::string path = PlainPath(to);
    if (from.UseFileSystem()) {
        IFileSystem& source = GetFileSystem(from.fileSystemName, StorageArea::ReadWrite);
        Require(source.SaveAsFile(name, path), "文件系统 '{2}'存储资源包 '{0}' 到 '{1}' 失败", name, path,
                source.FullPath());
        source.DeleteFile(name);
    }
    if (to.UseFileSystem()) {
        IFileSystem& target = GetFileSystem(to.fileSystemName, StorageArea::ReadWrite);
        Require(target.WriteFile(name, path), "文件系统 '{1}'写入资源包 '{0}' 失败", name, target.FullPath());
        File::Delete(path);
    }
}

void ResourceStore::RemoveEmptyFileSystems() {
    for (const std::string& path : m_ReadWriteFileSystems) {
        // Null if the container was noted but is not open, for instance because an earlier call
        // destroyed it: the notes are not erased.
        IFileSystem* fileSystem = m_FileSystemManager->GetFileSystem(path);
        if (fileSystem != nullptr && fileSystem->FileCount() == 0) {
            m_FileSystemManager->DestroyFileSystem(fileSystem, true);
        }
    }
}

void ResourceStore::RemoveEmptyFolders() const {
    Utility::Path::RemoveEmptyDirectory(m_ReadWritePath);
}

int ResourceStore::RemoveFilesBut(const std::set<std::string>& names) const {
    int count = 0;
    for (const std::string& name : File::ListFiles(m_ReadWritePath, File::Depth::Recursive)) {
        const std::string path = PathOf(StorageArea::ReadWrite, name);
        // Both tests compare text. Names are relative to the folder, but containers are noted by
        // full path, so that path is built by PathOf as in GetFileSystem.
        if (!names.contains(name) && !m_ReadWriteFileSystems.contains(path)) {
            File::Delete(path);
            ++count;
        }
    }
    return count;
}

void ResourceStore::Record(const ResourceEntry& resource) {
    // A second record of the same name replaces the first, so a resource is listed once.
    m_ReadWriteResourceInfos.insert_or_assign(resource.name, resource);
}

LocalVersionList ResourceStore::RecordedResources() const {
    ListContents list;
    std::map<std::string, std::vector<std::int32_t>> fileSystems;
    for (const auto& [name, resource] : m_ReadWriteResourceInfos) {
        if (resource.UseFileSystem()) {
            // The size before the push is the index that the entry is about to get. If the first
            // and third of three resources lie in container "a" and the second is a plain file,
            // "a" gets the indexes 0 and 2.
            fileSystems[resource.fileSystemName].push_back(static_cast<std::int32_t>(list.resources.size()));
        }
        list.resources.push_back({name.Name(), name.Variant(), name.Extension(),
                                  static_cast<std::uint8_t>(resource.loadType), resource.length, resource.hashCode});
    }
    for (auto& [name, indexes] : fileSystems) {
        list.fileSystems.push_back({name, std::move(indexes)});
    }
    return LocalVersionList(std::move(list));
}

} // namespace ZellFramework
