#include "framework/resource/filesystem/FileSystemStream.h"

#include "base/Error.h"

namespace ZellFramework {
namespace {

Base::FileMode ModeFor(const std::string& fullPath, FileSystemAccess access, bool createNew) {
    if (fullPath.empty()) {
        throw Base::Error("要加载的文件系统的完整路径为空");
    }
    if (access == FileSystemAccess::Read) {
        return Base::FileMode::Read;
    }
    if (access != FileSystemAccess::Write && access != FileSystemAccess::ReadWrite) {
        throw Base::Error("访问方式无效");
    }
    return createNew ? Base::FileMode::Create : Base::FileMode::ReadWrite;
}

} // namespace

CommonFileSystemStream::CommonFileSystemStream(const std::string& fullPath, FileSystemAccess access, bool createNew)
    : m_File(fullPath, ModeFor(fullPath, access, createNew)) {}

} // namespace ZellFramework
