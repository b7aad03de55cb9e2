#include "framework/core/utility/Json.h"

#include "base/Immortal.h"
#include "framework/core/Require.h"

namespace ZellFramework::Utility::Json {

void SetJsonHelper(std::shared_ptr<IJsonHelper> helper) {
    Base::Immortal<std::shared_ptr<IJsonHelper>>() = std::move(helper);
}

IJsonHelper& Helper() {
    const auto& helper = Base::Immortal<std::shared_ptr<IJsonHelper>>();
    Require(helper, "未设置 JSON 辅助器");
    return *helper;
}

std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json) {
    IJsonHelper& helper = Helper();
    Require(objectType, "传参反序列化指定类型为null");
    return helper.ToObject(objectType, json);
}

} // namespace ZellFramework::Utility::Json
