#pragma once

#include "base/Fields.h"
#include "base/Type.h"

#include <memory>

/// JSON through the helper that the host installs; each operation throws while there is none.
/// A type is anything that Base::Fields can carry: a record with DeclareFields, a vector, a map from texts...
namespace ZellFramework::Utility::Json {

class IJsonHelper {
public:
    virtual ~IJsonHelper() = default;
    [[nodiscard]] virtual std::string ToJson(const Base::Value& value) = 0;
    /// Throws for malformed text.
    [[nodiscard]] virtual Base::Value ToValue(std::string_view json) = 0;
    [[nodiscard]] virtual std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json) = 0;
};

/// What a registered type implements to be read when it is known only at run time.
class IRecord {
public:
    virtual ~IRecord() = default;
    virtual void DeclareFields(Base::Fields& fields) = 0;
};

void SetJsonHelper(std::shared_ptr<IJsonHelper> helper);
[[nodiscard]] IJsonHelper& Helper();

template <class T>
[[nodiscard]] std::string ToJson(const T& object) {
    return Helper().ToJson(Base::ToValue(object));
}

/// Reads leniently: unknown members are ignored and absent ones keep their defaults.
template <class T>
[[nodiscard]] T ToObject(std::string_view json) {
    return Base::FromValue<T>(Helper().ToValue(json), Base::FieldContext::Mode::Lenient);
}

[[nodiscard]] std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json);

} // namespace ZellFramework::Utility::Json
