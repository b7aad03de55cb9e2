#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// The root of the source tree.
[[nodiscard]] std::filesystem::path SourceFolder();

/// The folder of the preset that this program was built in; programs are in its bin/.
[[nodiscard]] std::filesystem::path BuildFolder();

/// A new empty folder, removed with all it holds when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_Path; }
    [[nodiscard]] std::string operator/(std::string_view relative) const { return m_Path / relative; }

    /// Writes a file, making its folders, and returns its full path.
    std::string Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path m_Path;
};

} // namespace Testing
