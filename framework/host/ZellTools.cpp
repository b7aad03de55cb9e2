/*
 * Free functions that keep no state between calls: random values, hashing and request signing,
 * size and platform names, unescaping and colours. Several are built on one another. The float
 * draw and the point on a circle start from the integer draw, the request signature from the hash,
 * and the colour given as three numbers from the text parser.
 */
#include "framework/host/ZellTools.h"

#include "base/Text.h"
#include "engine/scene/Application.h"
#include "framework/host/Platform.h"

#include <openssl/evp.h>

#include <random>

namespace ZellStage::Runtime::ZellTools {
namespace {

constexpr std::size_t kEscapeLength = 6;

/// The UTF-16 unit of the escape at the start of `text`, if there is one.
std::optional<char32_t> EscapedUnit(std::string_view text) {
    if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) {
        return std::nullopt;
    }
    // Digits that don't parse give no unit, and GetStrFromJS then copies the characters as plain
    // text.
    const std::optional<std::uint16_t> unit = Base::Text::ParseHex<std::uint16_t>(text.substr(2, kEscapeLength - 2));
    return unit ? std::optional<char32_t>(*unit) : std::nullopt;
}

// The top six bits tell which half of a pair a unit is: 0xD83D & 0xFC00 is 0xD800, a high half,
// and 0xDE00 & 0xFC00 is 0xDC00, a low half.
bool IsSurrogate(char32_t unit, char32_t first) {
    return (unit & 0xFC00) == first;
}

} // namespace

int GetRandomNum(int min, int max) {
    std::random_device device;
    // The distribution includes both its ends, hence max - 1. An empty or reversed range would
    // break its precondition, so that case returns `min` without drawing.
    return min < max ? std::uniform_int_distribution(min, max - 1)(device) : min;
}

float GetRandomNum(float min, float max) {
    // A float holds every whole number up to 2^24 exactly, so no step is lost in the cast. The + 1
    // below lets the draw reach kSteps itself, which makes the fraction 1 and the result `max`.
    constexpr int kSteps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(GetRandomNum(0, kSteps + 1)) / kSteps);
}

Engine::Vec3 RandomOnCircle(Engine::Vec3 point, float r) {
    const float angle = glm::radians(static_cast<float>(GetRandomNum(0, 360)));
    return {point.x + std::cos(angle) * r, point.y + std::sin(angle) * r, 0};
}

std::string SHA256(Base::ByteView bytes) {
    std::array<std::uint8_t, 32> digest{};
    ZellFramework::Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1,
                           "SHA-256 is not available");
    std::string text;
    for (const std::uint8_t byte : digest) {
        // The width of two keeps leading zeros, so a byte of 7 gives "07" and the text always has
        // 64 digits.
        text += Base::Format("{0:x2}", byte);
    }
    return text;
}

std::string SHA256(std::string_view text) {
    return SHA256(Base::AsBytes(text));
}

std::string GetWebRequestSign(const std::map<std::string, std::string>& keyValues, std::string_view secretKey) {
    std::string text;
    // The map is walked in key order, so the signature doesn't depend on the order in which the
    // pairs were added.
    for (const auto& [key, value] : keyValues) {
        text += Base::Format("{0}={1}&", key, value);
    }
    return Base::Text::ToUpper(SHA256(Base::Format("{0}SecretKey={1}", text, secretKey)));
}

std::string GetFileSize(std::int64_t size) {
    constexpr int kStep = 1024;
    if (size < kStep) {
        return Base::Format("{0}B", size);
    }
    double value = static_cast<double>(size) / kStep;
    std::string_view units = "KMGT";
    // Stops at the last letter, so huge sizes stay in T. For 1572864 bytes the value starts at
    // 1536 with K, is divided once more and gives "1.50M".
    for (; value >= kStep && units.size() > 1; units.remove_prefix(1)) {
        value /= kStep;
    }
    return Base::Format("{0:f2}{1}", value, units.front());
}

std::string GetPlatform() {
    const std::string& name = Engine::Application::Settings().platform;
    // A name that doesn't parse becomes Undefined and ends in the default branch with the
    // unsupported ones.
    switch (ParsePlatform(name).value_or(Platform::Undefined)) {
    case Platform::MacOS:
    case Platform::IOS:
        return "IOS";
    case Platform::Windows:
    case Platform::Windows64:
        return "Windows";
    case Platform::Android:
    case Platform::WebGL:
        return name;
    default:
        ZellFramework::Fail("不支持 '{0}' 平台", name);
    }
}

std::string Json::GetStrFromJS(std::string_view data) {
    constexpr char32_t kHigh = 0xD800;
    constexpr char32_t kLow = 0xDC00;
    std::string text;
    while (!data.empty()) {
        const std::optional<char32_t> unit = EscapedUnit(data);
        if (!unit) {
            text += data.front();
            data.remove_prefix(1);
            continue;
        }
        data.remove_prefix(kEscapeLength);
        // The second escape is consumed only when the two form a pair; otherwise it stays in
        // `data` for the next round. For D83D and DE00 the sum is 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        if (const char32_t next = EscapedUnit(data).value_or(0); IsSurrogate(*unit, kHigh) && IsSurrogate(next, kLow)) {
            data.remove_prefix(kEscapeLength);
            Base::Text::AppendCharacter(text, 0x10000 + ((*unit - kHigh) << 10) + (next - kLow));
        } else {
            // Half a pair on its own is no character, so the replacement character U+FFFD stands
            // in for it.
            const bool isHalf = IsSurrogate(*unit, kHigh) || IsSurrogate(*unit, kLow);
            Base::Text::AppendCharacter(text, isHalf ? U'\uFFFD' : *unit);
        }
    }
    return text;
}

Engine::Color ColorTool::ParseString(std::string_view text) {
    return Engine::Color::Parse(text).value_or(Engine::Color{0, 0, 0, 0});
}

Engine::Color ColorTool::ParseString(int r, int g, int b) {
    // X2 sets a least width, not a greatest one: 256 would print as "100" and shift the digits
    // after it, so the range is checked before formatting.
    const bool isValid = std::min({r, g, b}) >= 0 && std::max({r, g, b}) <= 255;
    return ParseString(isValid ? Base::Format("#{0:X2}{1:X2}{2:X2}", r, g, b) : std::string());
}

std::string ColorTool::ToRGBStr(const Engine::Color& color) {
    // Clamping first keeps each channel within two digits. 0.5 becomes 127.5, rounds to 128 and
    // prints as "80". Alpha is left out.
    const auto byte = [](float channel) { return std::lround(Engine::Clamp01(channel) * 255); };
    return Base::Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace ZellStage::Runtime::ZellTools
