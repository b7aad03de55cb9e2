#pragma once

#include "framework/core/utility/Json.h"

namespace ZellStage::Runtime {

/// Records only: a list at the top is refused.
class DefaultJsonHelper final : public Base::Object, public ZellFramework::Utility::Json::IJsonHelper {
public:
    [[nodiscard]] std::string ToJson(const Base::Value& value) override;
    [[nodiscard]] Base::Value ToValue(std::string_view json, std::size_t mostValues) override;
    [[nodiscard]] std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json) override;
};

/// Records, lists and maps, of types that are known when compiling. The app's choice.
class GeneralJsonHelper final : public Base::Object, public ZellFramework::Utility::Json::IJsonHelper {
public:
    [[nodiscard]] std::string ToJson(const Base::Value& value) override;
    [[nodiscard]] Base::Value ToValue(std::string_view json, std::size_t mostValues) override;
    /// Always throws.
    [[nodiscard]] std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json) override;
};

} // namespace ZellStage::Runtime
