#pragma once

#include "base/Text.h"

#include <cstdlib>

namespace Testing {

/// A number from the environment, by which a short test becomes a long one. See docs/testing.md.
inline int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return Base::Text::Parse<int>(text != nullptr ? text : "").value_or(fallback);
}

} // namespace Testing
