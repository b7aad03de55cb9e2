#pragma once

#include "engine/scene/Math.h"
#include "framework/core/utility/Converter.h"
#include "framework/core/utility/Json.h"
#include "framework/core/utility/Path.h"
#include "framework/host/tools/DateTool.h"
#include "framework/host/tools/FileTool.h"

#include <map>

/// The app's toolkit. Main thread only. Screen captures are in tools/CameraTool.h.
namespace ZellStage::Runtime::ZellTools {

[[nodiscard]] inline Engine::Vec3 ToV3(Engine::Vec2 v2) {
    return {v2, 0};
}

/// These two never repeat from run to run. An integer is below `max`; a float may reach it.
[[nodiscard]] int GetRandomNum(int min, int max);
[[nodiscard]] float GetRandomNum(float min, float max);
/// At a whole number of degrees, in the plane z = 0.
[[nodiscard]] Engine::Vec3 RandomOnCircle(Engine::Vec3 point, float r);

/// 64 lower-case hexadecimal digits.
[[nodiscard]] std::string SHA256(Base::ByteView bytes);
[[nodiscard]] std::string SHA256(std::string_view text);

/// The upper-case SHA-256 of "a=1&b=2&SecretKey=<key>".
[[nodiscard]] std::string GetWebRequestSign(const std::map<std::string, std::string>& keyValues,
                                            std::string_view secretKey);

/// "512B", "1.50M".
[[nodiscard]] std::string GetFileSize(std::int64_t size);

/// The name that the service knows this platform by: "IOS", "Windows", "Android" or "WebGL". Throws for any other.
[[nodiscard]] std::string GetPlatform();

namespace Converter = ZellFramework::Utility::Converter;
namespace PathTool = ZellFramework::Utility::Path;

namespace Json {
using ZellFramework::Utility::Json::ToJson;
using ZellFramework::Utility::Json::ToObject;

/// Turns each backslash-u escape into its character.
[[nodiscard]] std::string GetStrFromJS(std::string_view data);
} // namespace Json

namespace ColorTool {
/// Transparent black for what is no colour.
[[nodiscard]] Engine::Color ParseString(std::string_view text);
[[nodiscard]] Engine::Color ParseString(int r, int g, int b);
/// "RRGGBB"
[[nodiscard]] std::string ToRGBStr(const Engine::Color& color);
} // namespace ColorTool

} // namespace ZellStage::Runtime::ZellTools
