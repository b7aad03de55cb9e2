#include "engine/os/ProcessEnvironment.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

ProcessEnvironment::ProcessEnvironment() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        std::error_code error;
        std::string folder = (std::filesystem::temp_directory_path(error) / "lanternvale-runtime-XXXXXX").string();
        // mkdtemp makes it with mode 0700. Failing that, the libraries say what they miss, as they would have.
        if (!error && mkdtemp(folder.data()) != nullptr) {
            m_RuntimeFolder = folder;
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        }
    }
    setenv("ALSOFT_LOGLEVEL", "0", 0); // 0: a value that is there already stays.
}

ProcessEnvironment::~ProcessEnvironment() {
    if (!m_RuntimeFolder.empty()) {
        // The web view's helper processes may have left sockets in it.
        std::error_code ignored;
        std::filesystem::remove_all(m_RuntimeFolder, ignored);
    }
}

} // namespace Engine
