#pragma once

#include "base/EnumName.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Base {

/// One argument of Format. It may point at text that it does not own, so it lives only as long as the call.
class FormatArg {
public:
    struct Integer {
        std::uint64_t bits; ///< Two's complement, sign-extended.
        bool isSigned;
        int bytes;
    };
    using Content = std::variant<std::string_view, std::string, Integer, float, double>;

    template <class T>
    FormatArg(const T& value) : m_Content(Convert(value)) {}

    [[nodiscard]] const Content& Get() const { return m_Content; }

private:
    template <class T>
    static Content Convert(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            return std::string_view();
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::string_view(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string_view(&value, 1);
        } else if constexpr (std::is_integral_v<T>) {
            return Integer{static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T)};
        } else if constexpr (std::is_floating_point_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            const std::string_view name = EnumName(value);
            return name.empty() ? Convert(static_cast<std::int64_t>(value)) : Content(name);
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            return std::string_view(value != nullptr ? value : "");
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string_view(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value.has_value() ? Convert(*value) : Content();
        } else if constexpr (requires { value.what(); }) {
            return std::string_view(value.what());
        } else {
            return std::string(value.ToString());
        }
    }

    Content m_Content;
};

/// Format, for arguments that are counted at run time.
[[nodiscard]] std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills "{index[,width][:specifier]}" holes; "{{" and "}}" are braces. Independent of locale; any thread.
///
///     Format("{0}.{1:x8}.dat", name, crc)    Format("{0:P0} {1:F2} MB", 0.5f, 1.25)
///
/// Arguments: texts, numbers, bool ("True"), enums (by name), optionals (empty for none), exceptions, and anything
/// with ToString(). Specifiers: D (zero-padded), X and x (two's complement), F, N (grouped), P, and pictures such as
/// "00" and "0.0#"; halves round away from zero. Throws Error for a malformed format or a missing argument.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

} // namespace Base
