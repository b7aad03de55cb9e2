#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The form of the file that keeps the nonces taken: its first line is the heading, and each line after it a nonce, a
/// tab and the nonce's CRC-32 in 8 lower-case hexadecimal digits. A nonce holds no control character, so no tab, and a
/// line can be told whole or damaged from its own bytes. Any thread.
namespace Service::NonceFile {

/// The first line, without its line break. No file of bare nonces begins with it, as it holds a tab.
inline constexpr std::string_view kHeading = "nonce\tcrc32";

/// Why the text cannot be a nonce, if it cannot, with `name` for what holds it.
[[nodiscard]] std::optional<std::string> Flaw(std::string_view nonce, std::string_view name);

/// The nonce's line, with its line break.
[[nodiscard]] std::string Line(std::string_view nonce);

struct Reading {
    /// False for a file of bare nonces, one a line, or an empty one: it lacks the heading and the checks.
    bool isChecked = false;
    /// The bytes up to the end of the last line that is kept, with its line break if it has one.
    std::int64_t keptLength = 0;
    /// The last line has no line break, and is kept.
    bool lacksLineBreak = false;
    /// A last line with no line break that is only the start of a line, as an addition that a crash stopped leaves
    /// it: it is not kept. Never set for a file of bare nonces, whose last line is kept, whole or not, as nothing
    /// tells.
    std::optional<std::string> cut;
};

/// Reads the file through, a piece at a time, handing each nonce that it keeps to `take`, oldest first. Throws, naming
/// the file and the line, at the first damage: a control character, a line longer than a line can be, a line that is
/// neither the heading nor a nonce with its check, two lines run together, a check that does not match. A line that is
/// too long is refused as soon as it is, so that no more than a line is held.
Reading Read(const std::string& path, const std::function<void(std::string_view nonce)>& take);

} // namespace Service::NonceFile
