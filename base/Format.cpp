/*
 * Turns a format and its arguments into text. FormatList copies literal characters and passes what
 * stands between braces to FillHole, which picks the argument, has FormatValue convert it and pads
 * the result. FormatValue chooses by the kind stored in the argument; integers whose specifier is
 * neither D nor X go on to FormatReal as doubles. Malformed input ends in Refuse, which throws, so
 * no partial text is returned.
 */
#include "base/Format.h"

#include "base/Error.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

// Bounds widths and precisions alike, so a short format cannot ask for a huge text.
constexpr int kMaxWidth = 1000;

[[noreturn]] void Refuse(std::string_view what, std::string_view where) {
    throw Error(fmt::format("{} in \"{}\".", what, where));
}

/// The number after a specifier's letter.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() == 1) {
        return fallback;
    }
    const auto digits = Text::Parse<int>(specifier.substr(1));
    if (!digits || *digits < 0 || *digits > kMaxWidth) {
        Refuse("Bad format specifier", specifier);
    }
    return *digits;
}

// Rounds the magnitude and puts the sign back after, so 0.125 and -0.125 at two decimals give
// "0.13" and "-0.13".
std::string Fixed(double value, int decimals) {
    // fmt rounds an exact half to even; people expect it to round up.
    const std::string digits = fmt::format("{:.{}f}", std::nextafter(std::abs(value), INFINITY), decimals);
    // A negative that rounds to zero loses its sign: -0.001 at two decimals is "0.00".
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? "-" + digits : digits;
}

// Works from the right, so an insertion never shifts a place still to be visited: "-1234567.8"
// becomes "-1234,567.8", then "-1,234,567.8".
std::string Grouped(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) {
        number.insert(end - 3, ",");
    }
    return number;
}

/// "0" is a digit that always shows, "#" one that shows unless it is a trailing zero.
std::string Pictured(double value, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    std::string number = Fixed(value, static_cast<int>(fraction.size()));
    // Drops at most one zero per '#': 2.5 under "0.0##" starts as "2.500" and ends as "2.5".
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && number.ends_with('0'); --optional) {
        number.pop_back();
    }
    if (number.ends_with('.')) {
        number.pop_back();
    }
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    const std::size_t digits = std::min(number.find('.'), number.size()) - first;
    const auto wanted = static_cast<std::size_t>(std::ranges::count(whole, '0'));
    // The zeros go in after the sign: -7 under "000" is "-007". Taking the larger count first
    // keeps the unsigned subtraction from wrapping.
    return number.insert(first, std::max(wanted, digits) - digits, '0');
}

std::string FormatReal(double value, std::string_view specifier) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    // An empty specifier would pass this test too, but FormatValue sends one here only with NaN or
    // an infinity, which have returned above.
    if (specifier.find_first_not_of("0#.") == std::string_view::npos) {
        return Pictured(value, specifier);
    }
    switch (specifier.front()) {
    case 'F':
    case 'f':
        return Fixed(value, Precision(specifier, 2));
    case 'N':
    case 'n':
        return Grouped(Fixed(value, Precision(specifier, 2)));
    case 'P':
    case 'p':
        return Fixed(value * 100, Precision(specifier, 2)) + "%";
    default:
        Refuse("Bad format specifier", specifier);
    }
}

std::string FormatInteger(FormatArg::Integer value, std::string_view specifier) {
    const bool negative = value.isSigned && static_cast<std::int64_t>(value.bits) < 0;
    // Negating as unsigned also works for the lowest int64, whose magnitude does not fit an int64.
    const std::uint64_t magnitude = negative ? 0 - value.bits : value.bits;
    // Cuts the sign extension back to the argument's own size: a one-byte -1 arrives as 64 set
    // bits and keeps 8, so "X" gives "FF".
    const std::uint64_t ownBits = value.bits & (~std::uint64_t{0} >> (64 - 8 * value.bytes));
    if (specifier.empty()) {
        specifier = "D";
    }
    switch (specifier.front()) {
    case 'D':
    case 'd':
        return fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, Precision(specifier, 1));
    case 'X':
        return fmt::format("{:0{}X}", ownBits, Precision(specifier, 1));
    case 'x':
        return fmt::format("{:0{}x}", ownBits, Precision(specifier, 1));
    default:
        // Beyond 2^53 a double no longer holds every integer, so large values may come out
        // rounded.
        return FormatReal(static_cast<double>(magnitude) * (negative ? -1 : 1), specifier);
    }
}

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, FormatArg::Integer>) {
                return FormatInteger(value, specifier);
            } else if constexpr (std::is_floating_point_v<T>) {
                // A float is formatted as a float, so 0.1f gives "0.1" and not the longer digits
                // of its double.
                return specifier.empty() && std::isfinite(value) ? fmt::format("{}", value)
                                                                 : FormatReal(value, specifier);
            } else {
                return std::string(value);
            }
        },
        arg.Get());
}

/// `hole` is what stands between the braces.
std::string FillHole(std::string_view hole, std::span<const FormatArg> args, std::string_view format) {
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::size_t comma = head.find(',');
    const auto index = Text::Parse<std::size_t>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Text::Parse<int>(head.substr(comma + 1));
    // The range is checked before std::abs below, which could not negate the lowest int.
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        Refuse("Malformed hole", format);
    }
    if (*index >= args.size()) {
        Refuse(fmt::format("No argument {}", *index), format);
    }
    const std::string text = FormatValue(args[*index], hole.substr(std::min(head.size() + 1, hole.size())));
    const auto wanted = static_cast<std::size_t>(std::abs(*width));
    // Width counts characters, not bytes, and longer text is left whole. With "0,-6:F1", 2.5
    // becomes "2.5" and three spaces.
    const std::string padding(wanted - std::min(wanted, Text::CountCharacters(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            result += format[++i];
        } else {
            // The first '}' ends the hole, so a specifier cannot contain one.
            const std::size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos) {
                Refuse("Unmatched brace", format);
            }
            result += FillHole(format.substr(i + 1, close - i - 1), args, format);
            i = close;
        }
    }
    return result;
}

} // namespace Base
