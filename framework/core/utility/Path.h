#pragma once

#include <string>
#include <string_view>

namespace ZellFramework::Utility::Path {

/// With "/" for every backslash.
[[nodiscard]] std::string GetRegularPath(std::string_view path);

/// A "file:///" address, not percent-encoded; one that has a scheme already is only made regular.
[[nodiscard]] std::string GetRemotePath(std::string_view path);

/// Removes every folder in and including this one that holds no file. True if the folder itself went.
bool RemoveEmptyDirectory(const std::string& directoryName);

} // namespace ZellFramework::Utility::Path
