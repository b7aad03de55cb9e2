#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "framework/core/BaseManager.h"
#include "framework/resource/filesystem/IFileSystemManager.h"

namespace ZellFramework {

class FileSystemManager final : public BaseManager, public IFileSystemManager {
public:
    [[nodiscard]] int Priority() const override { return 8; }
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override { m_FileSystems.Clear(); }

    [[nodiscard]] int Count() const override { return static_cast<int>(m_FileSystems.Count()); }
    void SetFileSystemHelper(IFileSystemHelper* helper) override;
    [[nodiscard]] IFileSystem* GetFileSystem(const std::string& fullPath) const override;
    [[nodiscard]] std::vector<IFileSystem*> GetAllFileSystems() const override;
    IFileSystem* CreateFileSystem(const std::string& fullPath, FileSystemAccess access, int maxFileCount,
                                  int maxBlockCount) override;
    IFileSystem* LoadFileSystem(const std::string& fullPath, FileSystemAccess access) override;
    void DestroyFileSystem(IFileSystem* fileSystem, bool deletePhysicalFile) override;

private:
    [[nodiscard]] std::unique_ptr<FileSystemStream> OpenStream(const std::string& path, FileSystemAccess access,
                                                               bool createNew) const;

    Base::Ref<IFileSystemHelper> m_FileSystemHelper;
    Base::OrderedMap<std::string, std::unique_ptr<IFileSystem>> m_FileSystems;
};

} // namespace ZellFramework
