/*
 * Trims, splits, joins and replaces text as bytes, and converts between UTF-8 and UTF-32.
 * NextCharacter is the decoder with which CountCharacters and ToUtf32 step through a text, and
 * AppendCharacter is the encoder behind ToUtf8. Both put U+FFFD in place of what is not a
 * character, so bad input gives a result and not an error.
 */
#include "base/Text.h"

#include <algorithm>

namespace Base::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates, D800 to DFFF, are ruled out along with values above the Unicode range.
bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of a multi-byte character lie outside both letter ranges, whether char is
        // signed or not, and stay as they are.
        if (c >= fromA && c < fromA + 26) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When all of the text is to be trimmed, the search gives npos, which min turns into the full
    // size. Below, npos + 1 wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, not by an empty result, so that an empty one is
        // still followed by a separator: "" and "b" give ",b".
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text as it is. The search goes on
    // behind each match and never sees what was inserted: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC0 || lead >= 0xF8) {
        return kReplacement;
    }
    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead byte's payload: five bits with one follower, four with two, three with three.
    char32_t value = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The offset stays on a byte that does not continue the character, so the next call starts
        // there: C3 41 reads as U+FFFD, then "A".
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) {
            return kReplacement;
        }
        value = value << 6 | (text[offset++] & 0x3F);
    }
    // Rejects encodings longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return value >= kSmallest[followers] && IsCharacter(value) ? value : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    const char32_t value = IsCharacter(character) ? character : kReplacement;
    const int followers = value >= 0x10000 ? 3 : value >= 0x800 ? 2 : value >= 0x80 ? 1 : 0;
    constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has two followers: the lead is E0 | 2 = E2, then come 82 and AC.
    text += static_cast<char>(kLeads[followers] | value >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (value >> (6 * i) & 0x3F));
    }
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        NextCharacter(text, offset);
    }
    return count;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) {
        result += NextCharacter(text, offset);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        AppendCharacter(result, character);
    }
    return result;
}

} // namespace Base::Text
