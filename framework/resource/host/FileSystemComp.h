/*
 * Connects the file-system manager to the component world. At creation FileSystemComp looks the
 * manager up and gives it the helper named by a setting; from then on the manager asks that helper
 * for a stream whenever it needs one. The component keeps no list of file systems itself: its
 * other methods pass straight through to the manager.
 */
#pragma once

#include "framework/host/BaseComp.h"
#include "framework/resource/host/BaseResourceHelpers.h"

namespace ZellStage::Runtime {

/// Opens containers as ordinary files. One inside an Android package ("jar:...") is refused on a desktop.
class DefaultFileSystemHelper final : public BaseFileSystemHelper {
public:
    // The caller owns the returned stream.
    [[nodiscard]] std::unique_ptr<ZellFramework::FileSystemStream>
    CreateFileSystemStream(const std::string& fullPath, ZellFramework::FileSystemAccess access,
                           bool createNew) override;
};

/// Gives the file-system manager its helper, and forwards its operations.
class FileSystemComp final : public BaseComp {
public:
    using IFileSystem = ZellFramework::IFileSystem;
    using Access = ZellFramework::FileSystemAccess;

    void DeclareFields(Base::Fields& fields) override {
        // OnCreate reads this name once, so a change after that does not replace the helper
        // already installed.
        fields("fileSystemHelperTypeName", m_FileSystemHelperTypeName);
    }

    // This and the forwarding methods below use m_Manager unchecked, so they need OnCreate to have
    // run.
    [[nodiscard]] int Count() const { return m_Manager->Count(); }
    [[nodiscard]] bool HasFileSystem(const std::string& fullPath) const { return m_Manager->HasFileSystem(fullPath); }
    [[nodiscard]] IFileSystem* GetFileSystem(const std::string& fullPath) const {
        return m_Manager->GetFileSystem(fullPath);
    }
    [[nodiscard]] std::vector<IFileSystem*> GetAllFileSystems() const { return m_Manager->GetAllFileSystems(); }
    IFileSystem* CreateFileSystem(const std::string& fullPath, Access access, int maxFileCount, int maxBlockCount) {
        return m_Manager->CreateFileSystem(fullPath, access, maxFileCount, maxBlockCount);
    }
    IFileSystem* LoadFileSystem(const std::string& fullPath, Access access) {
        return m_Manager->LoadFileSystem(fullPath, access);
    }
    // The file systems are handed out as plain pointers; end one through this call, not with
    // delete.
    void DestroyFileSystem(IFileSystem* fileSystem, bool deletePhysicalFile) {
        m_Manager->DestroyFileSystem(fileSystem, deletePhysicalFile);
    }

protected:
    void OnCreate() override;

private:
    std::string m_FileSystemHelperTypeName = "ZellStage.Runtime.DefaultFileSystemHelper";
    Base::Ref<ZellFramework::IFileSystemManager> m_Manager;
};

} // namespace ZellStage::Runtime
