#pragma once

#include "base/Type.h"

#include <string>
#include <vector>

/// The program's code modules and its registered types.
namespace ZellFramework::Utility::Assembly {

/// The paths of the program and of the shared libraries that it had loaded when this was first called.
[[nodiscard]] const std::vector<std::string>& GetAssemblies();

/// Every registered type.
[[nodiscard]] std::vector<Base::Type> GetTypes();

/// By full name; no type when it is not registered.
[[nodiscard]] Base::Type GetType(std::string_view typeName);

} // namespace ZellFramework::Utility::Assembly
