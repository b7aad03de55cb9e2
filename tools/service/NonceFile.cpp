/*
 * Reads a file of nonces, one to a line, and makes the lines to add to it. After a heading, a line
 * is a nonce, a tab and a check computed from the nonce; without the heading, lines are bare
 * nonces. Read hands over nonces as it goes and throws at the first damaged line, so its caller
 * may have taken some by then. In a checked file, a last line that was cut short is reported
 * instead of thrown.
 */
#include "tools/service/NonceFile.h"

#include "base/Error.h"
#include "base/Stream.h"
#include "framework/core/utility/Verifier.h"
#include "tools/service/Nonces.h"
#include "tools/service/Quoted.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Service::NonceFile {
namespace {

constexpr std::size_t kCheckLength = 8;
/// A nonce, its tab and its check, without the line break.
constexpr std::size_t kMaxLine = Nonces::kMaxLength + 1 + kCheckLength;

// Without the cast, where char is signed, bytes from 0x80 up would be negative and count as
// control characters, and UTF-8 text would be refused.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 0x7F;
}

// Zeros pad the check to kCheckLength digits, as in 00001a2b for 0x1a2b, so a shorter one can only
// be cut or damaged.
std::string Check(std::string_view nonce) {
    return fmt::format("{:08x}",
                       static_cast<std::uint32_t>(ZellFramework::Utility::Verifier::GetCrc32(Base::AsBytes(nonce))));
}

enum class Tabs { Allowed, Refused };

/// The first control character, as a message says it.
std::optional<std::string> ControlCharacter(std::string_view line, Tabs tabs) {
    const auto found =
        std::ranges::find_if(line, [tabs](char c) { return IsControl(c) && (c != '\t' || tabs == Tabs::Refused); });
    if (found == line.end()) {
        return std::nullopt;
    }
    // Positions count from 1: a bad byte right after "ab" is byte 3.
    return fmt::format("byte {} is the control character \\x{:02X}", found - line.begin() + 1,
                       static_cast<unsigned char>(*found));
}

/// Why the line, without its line break, is not a nonce with its check, if it is not.
std::optional<std::string> CheckedFlaw(std::string_view line) {
    if (std::optional<std::string> control = ControlCharacter(line, Tabs::Allowed)) {
        return control;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return "it holds no tab and check after its nonce";
    }
    const std::string_view nonce = line.substr(0, tab);
    const std::string_view check = line.substr(tab + 1);
    if (check.find('\t') != std::string_view::npos) {
        return "it holds two tabs, as two lines that ran together do";
    }
    if (std::optional<std::string> flaw = Flaw(nonce, "its nonce")) {
        return flaw;
    }
    if (check.size() != kCheckLength ||
        !std::ranges::all_of(check, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return fmt::format("its check {} is not {} lower-case hexadecimal digits", Quoted(check), kCheckLength);
    }
    if (check != Check(nonce)) {
        return fmt::format("its check {} is not its nonce's, {}", check, Check(nonce));
    }
    return std::nullopt;
}

/// Whether a line with no line break is the start of a nonce's line, as an addition that a crash stopped can leave it.
bool IsStartOfLine(std::string_view line) {
    if (line.empty() || ControlCharacter(line, Tabs::Allowed)) {
        return false;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        // With no tab yet, even a complete nonce counts as a start, since no check vouches that it
        // is all there.
        return line.size() <= Nonces::kMaxLength;
    }
    const std::string_view nonce = line.substr(0, tab);
    const std::string_view check = line.substr(tab + 1);
    // After a nonce whose check is 00001a2b, "0000" or nothing at all passes, while "0001" does
    // not. All eight digits are no mere start: such a line lacks just its line break. The flaw's
    // text is unused, hence the empty name.
    return !Flaw(nonce, "") && check.size() < kCheckLength && Check(nonce).starts_with(check);
}

} // namespace

std::optional<std::string> Flaw(std::string_view nonce, std::string_view name) {
    if (nonce.empty()) {
        return fmt::format("{} is empty", name);
    }
    if (nonce.size() > Nonces::kMaxLength) {
        return fmt::format("{} is longer than {} bytes", name, Nonces::kMaxLength);
    }
    if (std::ranges::any_of(nonce, IsControl)) {
        return fmt::format("{} {} holds a control character", name, Quoted(nonce));
    }
    return std::nullopt;
}

std::string Line(std::string_view nonce) {
    return fmt::format("{}\t{}\n", nonce, Check(nonce));
}

Reading Read(const std::string& path, const std::function<void(std::string_view nonce)>& take) {
    Reading reading;
    std::size_t number = 1; // Of the line being read.
    const auto damaged = [&](const std::string& why) {
        return Base::Error(fmt::format("{} is damaged at line {}: {}", path, number, why));
    };
    // Until the first line is whole, it may be either form's.
    const auto limit = [&] { return number == 1 || reading.isChecked ? kMaxLine : Nonces::kMaxLength; };
    const auto keep = [&](std::string_view line) {
        // Only the first line can switch the form, and the heading itself is never handed to take.
        if (number == 1 && line == kHeading) {
            reading.isChecked = true;
        } else if (reading.isChecked) {
            if (std::optional<std::string> flaw = CheckedFlaw(line)) {
                throw damaged(*flaw);
            }
            // The nonce is a view into the line buffer, which is cleared for the next line, so
            // take must copy what it keeps.
            take(line.substr(0, line.find('\t')));
        } else if (number == 1 && line.find('\t') != std::string_view::npos) {
            throw damaged(fmt::format("it is neither the heading {} nor a nonce", Quoted(kHeading)));
        } else if (std::optional<std::string> flaw = Flaw(line, "the nonce")) {
            throw damaged(*flaw);
        } else {
            take(line);
        }
    };

    Base::FileStream file(path, Base::FileMode::Read);
    std::string line;
    std::array<std::uint8_t, 16 * 1024> piece{};
    while (const std::size_t count = file.Read(piece)) {
        for (const char c : Base::AsText(Base::ByteView(piece).first(count))) {
            if (c == '\n') {
                keep(line);
                // Added only after keep has accepted the line, so this is the offset just past the
                // last good line, heading and line breaks included.
                reading.keptLength += static_cast<std::int64_t>(line.size()) + 1;
                line.clear();
                ++number;
                continue;
            }
            line += c;
            // Tested at each byte, so a file without line breaks fails one byte past the limit
            // instead of filling memory.
            if (line.size() > limit()) {
                const Tabs tabs = number == 1 || reading.isChecked ? Tabs::Allowed : Tabs::Refused;
                throw damaged(ControlCharacter(line, tabs)
                                  .value_or(fmt::format("it runs on past {} bytes, which no line does", limit())));
            }
        }
    }
    if (!line.empty()) {
        // Only a checked file can tell a cut line from a whole one. The cut text goes to the
        // caller apart, neither handed to take nor counted in keptLength.
        if (reading.isChecked && CheckedFlaw(line) && IsStartOfLine(line)) {
            reading.cut = line;
        } else {
            // Any other last line is judged like the rest and may throw; if it is good, its length
            // is added without the 1 for a line break.
            keep(line);
            reading.lacksLineBreak = true;
            reading.keptLength += static_cast<std::int64_t>(line.size());
        }
    }
    return reading;
}

} // namespace Service::NonceFile
