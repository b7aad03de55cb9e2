#pragma once

#include "base/Bytes.h"

#include <string>

namespace ZellFramework::Utility::Converter {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Ascii, Latin1 };

/// Without a byte-order mark. A character that the encoding lacks is written as "?". The form with a buffer returns
/// how many bytes it wrote.
[[nodiscard]] Base::Bytes GetBytes(std::string_view text, Encoding encoding);
std::size_t GetBytes(std::string_view text, Encoding encoding, std::span<std::uint8_t> buffer,
                     std::size_t startIndex = 0);

/// Gives UTF-8. Bytes that are no character of the encoding read as U+FFFD.
[[nodiscard]] std::string GetString(Base::ByteView bytes, Encoding encoding);
[[nodiscard]] std::string GetString(Base::ByteView bytes, std::size_t startIndex, std::size_t length,
                                    Encoding encoding);

} // namespace ZellFramework::Utility::Converter
