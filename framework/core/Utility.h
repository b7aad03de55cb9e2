#pragma once

// The whole Utility family. A file that needs one member of it may include that header alone.

#include "base/Format.h"
#include "framework/core/utility/Assembly.h"
#include "framework/core/utility/Compression.h"
#include "framework/core/utility/Converter.h"
#include "framework/core/utility/Encryption.h"
#include "framework/core/utility/Json.h"
#include "framework/core/utility/Marshal.h"
#include "framework/core/utility/Path.h"
#include "framework/core/utility/Random.h"
#include "framework/core/utility/Verifier.h"

namespace ZellFramework::Utility::Text {

using Base::Format;

} // namespace ZellFramework::Utility::Text
