#include "framework/core/utility/Converter.h"

#include <algorithm>

namespace ZellFramework::Utility::Converter {
namespace {

constexpr float kInchesToCentimeters = 2.54F;
constexpr float kCentimetersToInches = 0.3937008F;

float g_ScreenDpi = 0;

float KnownDpi() {
    Require(g_ScreenDpi > 0, "You must set screen DPI first.");
    return g_ScreenDpi;
}

} // namespace

float ScreenDpi() {
    return g_ScreenDpi;
}

void SetScreenDpi(float dpi) {
    g_ScreenDpi = dpi;
}

float GetCentimetersFromPixels(float pixels) {
    return pixels * kInchesToCentimeters / KnownDpi();
}

float GetPixelsFromCentimeters(float centimeters) {
    return centimeters * kCentimetersToInches * KnownDpi();
}

float GetInchesFromPixels(float pixels) {
    return pixels / KnownDpi();
}

float GetPixelsFromInches(float inches) {
    return inches * KnownDpi();
}

void RequireRoom(std::size_t bufferSize, std::size_t startIndex, std::size_t size) {
    Require(Fits(bufferSize, startIndex, size), "Start index is invalid.");
}

Base::Bytes GetBytes(std::string_view text) {
    return Base::ToBytes(text);
}

std::size_t GetBytes(std::string_view text, std::span<std::uint8_t> buffer, std::size_t startIndex) {
    RequireRoom(buffer.size(), startIndex, text.size());
    std::ranges::copy(Base::AsBytes(text), buffer.subspan(startIndex).begin());
    return text.size();
}

std::string GetString(Base::ByteView bytes) {
    return std::string(Base::AsText(bytes));
}

std::string GetString(Base::ByteView bytes, std::size_t startIndex, std::size_t length) {
    RequireRoom(bytes.size(), startIndex, length);
    return GetString(bytes.subspan(startIndex, length));
}

} // namespace ZellFramework::Utility::Converter
