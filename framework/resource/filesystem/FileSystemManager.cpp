#include "framework/resource/filesystem/FileSystemManager.h"

#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Path.h"
#include "framework/resource/filesystem/FileSystem.h"

namespace ZellFramework {

void FileSystemManager::SetFileSystemHelper(IFileSystemHelper* helper) {
    Require(helper, "文件系统辅助器为null");
    m_FileSystemHelper = helper;
}

IFileSystem* FileSystemManager::GetFileSystem(const std::string& fullPath) const {
    Require(!fullPath.empty(), "要检查的文件系统的完整路径为空");
    const auto* found = m_FileSystems.Find(Utility::Path::GetRegularPath(fullPath));
    return found != nullptr ? found->get() : nullptr;
}

std::vector<IFileSystem*> FileSystemManager::GetAllFileSystems() const {
    std::vector<IFileSystem*> all;
    for (const auto& [path, fileSystem] : m_FileSystems) {
        all.push_back(fileSystem.get());
    }
    return all;
}

IFileSystem* FileSystemManager::CreateFileSystem(const std::string& fullPath, FileSystemAccess access, int maxFileCount,
                                                 int maxBlockCount) {
    const std::string path = Utility::Path::GetRegularPath(fullPath);
    auto fileSystem = FileSystem::Create(path, access, OpenStream(path, access, true), maxFileCount, maxBlockCount);
    Require(fileSystem, "创建文件系统 '{0}' 失败", path);
    return (m_FileSystems[path] = std::move(fileSystem)).get();
}

IFileSystem* FileSystemManager::LoadFileSystem(const std::string& fullPath, FileSystemAccess access) {
    const std::string path = Utility::Path::GetRegularPath(fullPath);
    auto fileSystem = FileSystem::Load(path, access, OpenStream(path, access, false));
    return (m_FileSystems[path] = std::move(fileSystem)).get();
}

void FileSystemManager::DestroyFileSystem(IFileSystem* fileSystem, bool deletePhysicalFile) {
    Require(fileSystem, "要销毁的文件系统为null");
    const std::string path = fileSystem->FullPath();
    m_FileSystems.Remove(path);
    if (deletePhysicalFile) {
        Base::File::Delete(path);
    }
}

std::unique_ptr<FileSystemStream> FileSystemManager::OpenStream(const std::string& path, FileSystemAccess access,
                                                                bool createNew) const {
    Require(m_FileSystemHelper, "文件系统辅助器未设置");
    Require(!createNew || access != FileSystemAccess::Read, "要创建的文件系统不可写");
    Require(access != FileSystemAccess::Unspecified, "要创建的文件系统的访问方式未指定");
    Require(!HasFileSystem(path), "文件系统 '{0}' 已存在", path);
    std::unique_ptr<FileSystemStream> stream = m_FileSystemHelper->CreateFileSystemStream(path, access, createNew);
    Require(stream, "创建文件流 '{0}' 失败", path);
    return stream;
}

} // namespace ZellFramework
