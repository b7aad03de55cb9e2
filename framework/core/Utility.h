#pragma once

// The whole Utility family. A file that needs one member of it may include that header alone.

#include "base/Format.h"
#include "base/Type.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Compression.h"
#include "framework/core/utility/Converter.h"
#include "framework/core/utility/Encryption.h"
#include "framework/core/utility/Json.h"
#include "framework/core/utility/Marshal.h"
#include "framework/core/utility/Path.h"
#include "framework/core/utility/Random.h"
#include "framework/core/utility/Verifier.h"

namespace ZellFramework::Utility {

namespace Text {
using Base::Format;
} // namespace Text

namespace Assembly {

/// Every registered type.
[[nodiscard]] inline std::vector<Base::Type> GetTypes() {
    return Base::TypeRegistry::All();
}

/// By full name; no type when it is not registered.
[[nodiscard]] inline Base::Type GetType(std::string_view typeName) {
    Require(!typeName.empty(), "要获取的类型名为空");
    return Base::TypeRegistry::Find(typeName);
}

} // namespace Assembly
} // namespace ZellFramework::Utility
