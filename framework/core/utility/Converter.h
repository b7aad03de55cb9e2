#pragma once

#include "base/Bytes.h"
#include "framework/core/Require.h"
#include "framework/core/utility/Encoding.h"

#include <bit>
#include <cstring>
#include <string>

/// Screen units, and numbers and texts to and from bytes. Numbers are in the machine's byte order.
namespace ZellFramework::Utility::Converter {

inline constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

/// 0 until the host sets it; the four conversions throw until then.
[[nodiscard]] float ScreenDpi();
void SetScreenDpi(float dpi);
[[nodiscard]] float GetCentimetersFromPixels(float pixels);
[[nodiscard]] float GetPixelsFromCentimeters(float centimeters);
[[nodiscard]] float GetInchesFromPixels(float pixels);
[[nodiscard]] float GetPixelsFromInches(float inches);

/// Throws unless `size` bytes from `startIndex` lie inside the buffer.
void RequireRoom(std::size_t bufferSize, std::size_t startIndex, std::size_t size);

template <class Number>
    requires std::is_arithmetic_v<Number>
void GetBytes(Number value, std::span<std::uint8_t> buffer, std::size_t startIndex = 0) {
    RequireRoom(buffer.size(), startIndex, sizeof(Number));
    std::memcpy(buffer.data() + startIndex, &value, sizeof(Number));
}

template <class Number>
    requires std::is_arithmetic_v<Number>
[[nodiscard]] Base::Bytes GetBytes(Number value) {
    Base::Bytes bytes(sizeof(Number));
    GetBytes(value, bytes);
    return bytes;
}

/// Reads one kind of number. Called like a function: `GetInt32(bytes, 4)`.
template <class Number>
struct Reader {
    [[nodiscard]] Number operator()(Base::ByteView bytes, std::size_t startIndex = 0) const {
        RequireRoom(bytes.size(), startIndex, sizeof(Number));
        std::conditional_t<std::is_same_v<Number, bool>, std::uint8_t, Number> value{};
        std::memcpy(&value, bytes.data() + startIndex, sizeof(value));
        return static_cast<Number>(value);
    }
};

inline constexpr Reader<bool> GetBoolean;
inline constexpr Reader<char16_t> GetChar;
inline constexpr Reader<std::int16_t> GetInt16;
inline constexpr Reader<std::uint16_t> GetUInt16;
inline constexpr Reader<std::int32_t> GetInt32;
inline constexpr Reader<std::uint32_t> GetUInt32;
inline constexpr Reader<std::int64_t> GetInt64;
inline constexpr Reader<std::uint64_t> GetUInt64;
inline constexpr Reader<float> GetSingle;
inline constexpr Reader<double> GetDouble;

/// Texts are UTF-8; Encoding.h has the others. The form with a buffer returns how many bytes it wrote.
[[nodiscard]] Base::Bytes GetBytes(std::string_view text);
std::size_t GetBytes(std::string_view text, std::span<std::uint8_t> buffer, std::size_t startIndex = 0);
[[nodiscard]] std::string GetString(Base::ByteView bytes);
[[nodiscard]] std::string GetString(Base::ByteView bytes, std::size_t startIndex, std::size_t length);

} // namespace ZellFramework::Utility::Converter
