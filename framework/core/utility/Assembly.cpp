#include "framework/core/utility/Assembly.h"

#include "framework/core/Require.h"

#include <link.h>

#include <filesystem>

namespace ZellFramework::Utility::Assembly {
namespace {

std::vector<std::string> LoadedModules() {
    // The loader knows the program itself by no name.
    std::error_code ignored;
    std::vector<std::string> paths{std::filesystem::read_symlink("/proc/self/exe", ignored).string()};
    const auto collect = [](dl_phdr_info* loaded, std::size_t, void* found) {
        if (loaded->dlpi_name[0] == '/') {
            static_cast<std::vector<std::string>*>(found)->emplace_back(loaded->dlpi_name);
        }
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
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
