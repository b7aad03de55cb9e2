#include "engine/os/ProcessEnvironment.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// An absolute path from the variable, or else empty.
fs::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? fs::path(value) : fs::path();
}

} // namespace

void PrepareProcessEnvironment() {
    if (AbsoluteVariable("XDG_RUNTIME_DIR").empty()) {
        fs::path cache = AbsoluteVariable("XDG_CACHE_HOME");
        if (cache.empty() && !AbsoluteVariable("HOME").empty()) {
            cache = AbsoluteVariable("HOME") / ".cache";
        }
        const fs::path folder = cache / "lanternvale-runtime";
        std::error_code error;
        // Failing that, the libraries say what they miss, as they would have.
        if (!cache.empty() && (fs::create_directories(folder, error) || fs::is_directory(folder, error)) &&
            chmod(folder.c_str(), S_IRWXU) == 0) {
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        }
    }
    setenv("ALSOFT_LOGLEVEL", "0", 0); // 0: a value that is there already stays.
}

} // namespace Engine
