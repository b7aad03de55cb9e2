/*
 * Installs the configured stream helper in the file-system manager at creation, and lets the
 * default helper choose the stream class by the path's prefix.
 */
#include "framework/resource/host/FileSystemComp.h"

#include "engine/scene/Log.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/Helper.h"
#include "framework/resource/filesystem/AndroidFileSystemStream.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

std::unique_ptr<FileSystemStream>
DefaultFileSystemHelper::CreateFileSystemStream(const std::string& fullPath, FileSystemAccess access, bool createNew) {
    // Only the start of the path counts, in lower case: "jar:file:/x" takes the Android stream,
    // "/data/x" the common one.
    if (fullPath.starts_with("jar:")) {
        return std::make_unique<AndroidFileSystemStream>(nullptr, fullPath, access, createNew);
    }
    return std::make_unique<CommonFileSystemStream>(fullPath, access, createNew);
}

void FileSystemComp::OnCreate() {
    BaseComp::OnCreate();
    m_Manager = ZellFacade::GetManager<IFileSystemManager>();
    // A missing manager stops the creation here, while a missing helper is only logged below.
    Require(m_Manager, "文件系统管理器未找到");
    if (auto* helper =
            Helper::CreateHelper<BaseFileSystemHelper>(m_FileSystemHelperTypeName, "FileSystem Helper", &Owner())) {
        m_Manager->SetFileSystemHelper(helper);
    } else {
        Engine::Log::Error("无法创建文件系统辅助器");
    }
}

} // namespace ZellStage::Runtime
