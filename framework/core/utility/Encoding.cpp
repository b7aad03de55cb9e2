#include "framework/core/utility/Encoding.h"

#include "base/Text.h"
#include "framework/core/utility/Converter.h"

namespace ZellFramework::Utility::Converter {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;

// UTF-16 writes the characters from kFirstPaired on as a high and a low surrogate of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

bool IsSurrogate(char32_t unit, char32_t kind) {
    return (unit & ~kSurrogateBits) == kind;
}

/// An encoding whose units all have the same width.
struct Layout {
    std::size_t width;
    char32_t lastCharacter;
    bool isBigEndian = false;

    [[nodiscard]] bool HasPairs() const { return width == 2; }
    [[nodiscard]] std::size_t ShiftOf(std::size_t byte) const { return 8 * (isBigEndian ? width - 1 - byte : byte); }

    void Append(Base::Bytes& bytes, char32_t unit) const {
        for (std::size_t i = 0; i < width; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(unit >> ShiftOf(i)));
        }
    }

    /// Takes one unit off the front; what is left of one that was cut short reads as U+FFFD.
    char32_t Take(Base::ByteView& bytes) const {
        if (bytes.size() < width) {
            bytes = {};
            return kReplacement;
        }
        char32_t unit = 0;
        for (std::size_t i = 0; i < width; ++i) {
            unit |= char32_t{bytes[i]} << ShiftOf(i);
        }
        bytes = bytes.subspan(width);
        return unit;
    }
};

Layout LayoutOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16LittleEndian:
        return {2, kLastCharacter};
    case Encoding::Utf16BigEndian:
        return {2, kLastCharacter, true};
    case Encoding::Utf32LittleEndian:
        return {4, kLastCharacter};
    case Encoding::Ascii:
        return {1, 0x7F};
    case Encoding::Latin1:
        return {1, 0xFF};
    default:
        Fail("要使用的编码Encoding为null");
    }
}

} // namespace

Base::Bytes GetBytes(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return GetBytes(text);
    }
    const Layout layout = LayoutOf(encoding);
    Base::Bytes bytes;
    for (const char32_t character : Base::Text::ToUtf32(text)) {
        if (layout.HasPairs() && character >= kFirstPaired) {
            layout.Append(bytes, kHighSurrogate + ((character - kFirstPaired) >> 10));
            layout.Append(bytes, kLowSurrogate + (character & kSurrogateBits));
        } else {
            layout.Append(bytes, character <= layout.lastCharacter ? character : U'?');
        }
    }
    return bytes;
}

std::size_t GetBytes(std::string_view text, Encoding encoding, std::span<std::uint8_t> buffer, std::size_t startIndex) {
    return GetBytes(Base::AsText(GetBytes(text, encoding)), buffer, startIndex);
}

std::string GetString(Base::ByteView bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        return Base::Text::ToUtf8(Base::Text::ToUtf32(Base::AsText(bytes)));
    }
    const Layout layout = LayoutOf(encoding);
    std::string text;
    while (!bytes.empty()) {
        char32_t character = layout.Take(bytes);
        if (layout.HasPairs() && IsSurrogate(character, kHighSurrogate)) {
            Base::ByteView rest = bytes;
            if (const char32_t low = layout.Take(rest); IsSurrogate(low, kLowSurrogate)) {
                character = kFirstPaired + ((character & kSurrogateBits) << 10) + (low & kSurrogateBits);
                bytes = rest;
            }
        }
        const bool isHalf = IsSurrogate(character, kHighSurrogate) || IsSurrogate(character, kLowSurrogate);
        Base::Text::AppendCharacter(text, isHalf || character > layout.lastCharacter ? kReplacement : character);
    }
    return text;
}

std::string GetString(Base::ByteView bytes, std::size_t startIndex, std::size_t length, Encoding encoding) {
    RequireRoom(bytes.size(), startIndex, length);
    return GetString(bytes.subspan(startIndex, length), encoding);
}

} // namespace ZellFramework::Utility::Converter
