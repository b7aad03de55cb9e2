/*
 * Gives tests scratch folders on disk that last as long as the object that made them, beside the
 * fixed folders of the source tree and the build.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

std::filesystem::path SourceFolder() {
    return LANTERNVALE_SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return LANTERNVALE_BUILD_FOLDER;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lanternvale-XXXXXX";
    // mkdtemp writes the unique name over the X's in this buffer, so the pattern is the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view contents) const {
    const auto file = m_Path / relative;
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << contents)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

} // namespace Testing
