#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Base {
namespace Detail {

/// Only members with values from 0 up to this are known by name.
inline constexpr int kEnumLimit = 32;

/// Reads the member's name out of the compiler's description of this function: "... [with auto Value = A::B; ...]".
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kMemberNames = MemberNames<Enum>(std::make_integer_sequence<int, kEnumLimit>());

} // namespace Detail

/// The member's name as it is written in the `enum class`; empty for a value with no member, or outside 0 to 31.
template <class Enum>
[[nodiscard]] constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<long long>(value);
    return index >= 0 && index < Detail::kEnumLimit ? Detail::kMemberNames<Enum>[index] : std::string_view();
}

/// The member with exactly that name.
template <class Enum>
[[nodiscard]] constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < Detail::kEnumLimit && !name.empty(); ++i) {
        if (Detail::kMemberNames<Enum>[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace Base
