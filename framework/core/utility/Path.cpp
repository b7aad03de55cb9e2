#include "framework/core/utility/Path.h"

#include "base/Text.h"
#include "framework/core/Require.h"

#include <filesystem>

namespace ZellFramework::Utility::Path {

std::string GetRegularPath(std::string_view path) {
    return Base::Text::Replace(path, "\\", "/");
}

std::string GetRemotePath(std::string_view path) {
    std::string regular = GetRegularPath(path);
    if (regular.find("://") != std::string::npos) {
        return regular;
    }
    return (regular.starts_with('/') ? "file://" : "file:///") + regular;
}

bool RemoveEmptyDirectory(const std::string& directoryName) {
    namespace fs = std::filesystem;
    Require(!directoryName.empty(), "文件夹名称为空");
    try {
        // A link counts as a file: what it leads to is not ours to tidy.
        if (!fs::is_directory(fs::symlink_status(directoryName))) {
            return false;
        }
        bool isEmpty = true;
        for (const fs::directory_entry& entry : fs::directory_iterator(directoryName)) {
            isEmpty = RemoveEmptyDirectory(entry.path().string()) && isEmpty;
        }
        return isEmpty && fs::remove(directoryName);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

} // namespace ZellFramework::Utility::Path
