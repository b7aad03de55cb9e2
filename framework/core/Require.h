#pragma once

#include "base/Error.h"
#include "base/Format.h"

namespace ZellFramework {

/// Throws a Base::Error. The text is a format only when arguments follow it.
template <class... Args>
[[noreturn]] void Fail(std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        throw Base::Error(std::string(text));
    } else {
        throw Base::Error(Base::Format(text, args...));
    }
}

/// How the framework refuses misuse: `Require(!name.empty(), "名称为空")`. Nothing is formatted unless it fails.
template <class Condition, class... Args>
void Require(const Condition& condition, std::string_view text, const Args&... args) {
    if (!condition) [[unlikely]] {
        Fail(text, args...);
    }
}

/// Whether `length` items from `start` lie inside `size`. It cannot overflow, and a negative int does not fit.
[[nodiscard]] constexpr bool Fits(std::size_t size, std::size_t start, std::size_t length) {
    return start <= size && length <= size - start;
}

} // namespace ZellFramework
