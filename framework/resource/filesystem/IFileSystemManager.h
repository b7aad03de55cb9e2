#pragma once

#include "framework/resource/filesystem/FileSystemStream.h"
#include "framework/resource/filesystem/IFileSystem.h"

#include <memory>

namespace ZellFramework {

class IFileSystemHelper {
public:
    virtual ~IFileSystemHelper() = default;

    [[nodiscard]] virtual std::unique_ptr<FileSystemStream>
    CreateFileSystemStream(const std::string& fullPath, FileSystemAccess access, bool createNew) = 0;
};

/// Owns the open containers, by full path. Keep one in a `Base::Ref`. Main thread only.
class IFileSystemManager {
public:
    virtual ~IFileSystemManager() = default;

    [[nodiscard]] virtual int Count() const = 0;
    virtual void SetFileSystemHelper(IFileSystemHelper* helper) = 0;

    [[nodiscard]] bool HasFileSystem(const std::string& fullPath) const { return GetFileSystem(fullPath) != nullptr; }
    /// Null unless it is open.
    [[nodiscard]] virtual IFileSystem* GetFileSystem(const std::string& fullPath) const = 0;
    [[nodiscard]] virtual std::vector<IFileSystem*> GetAllFileSystems() const = 0;

    /// These throw if it is open already, or cannot be opened.
    virtual IFileSystem* CreateFileSystem(const std::string& fullPath, FileSystemAccess access, int maxFileCount,
                                          int maxBlockCount) = 0;
    virtual IFileSystem* LoadFileSystem(const std::string& fullPath, FileSystemAccess access) = 0;

    virtual void DestroyFileSystem(IFileSystem* fileSystem, bool deletePhysicalFile) = 0;
};

} // namespace ZellFramework
