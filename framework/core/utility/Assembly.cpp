#include "framework/core/utility/Assembly.h"

#include "framework/core/Require.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ZellFramework::Utility::Assembly {
namespace {

std::vector<std::string> LoadedModules() {
    std::error_code ignored;
    std::vector<std::string> paths{std::filesystem::read_symlink("/proc/self/exe", ignored).string()};
    // A line is "addresses permissions offset device inode path"; a library is a file that is mapped to be run.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(" r-xp ") < path &&
            std::ranges::count(paths, line.substr(path)) == 0) {
            paths.push_back(line.substr(path));
        }
    }
    return paths;
}

} // namespace

const std::vector<std::string>& GetAssemblies() {
    static const std::vector<std::string> paths = LoadedModules();
    return paths;
}

std::vector<Base::Type> GetTypes() {
    return Base::TypeRegistry::All();
}

Base::Type GetType(std::string_view typeName) {
    Require(!typeName.empty(), "要获取的类型名为空");
    return Base::TypeRegistry::Find(typeName);
}

} // namespace ZellFramework::Utility::Assembly
