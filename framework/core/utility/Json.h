#pragma once

#include "base/Fields.h"
#include "base/Type.h"

#include <cstddef>
#include <cstdint>
#include <memory>

/// JSON through the helper that the host installs; each operation throws while there is none.
/// A type is anything that Base::Fields can carry: a record with DeclareFields, a vector, a map from texts...
namespace ZellFramework::Utility::Json {

class IJsonHelper {
public:
    virtual ~IJsonHelper() = default;
    [[nodiscard]] virtual std::string ToJson(const Base::Value& value) = 0;
    /// Throws for malformed text, and for text of more than `mostValues` values (members, items and the document),
    /// which it counts as it reads, before they are held.
    [[nodiscard]] virtual Base::Value ToValue(std::string_view json, std::size_t mostValues) = 0;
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

/// No bound on the number of values, for text that the app itself carries.
inline constexpr std::size_t kAnyNumberOfValues = SIZE_MAX;

/// Reads leniently: unknown members are ignored and absent ones keep their defaults. Text from elsewhere gives the
/// most values that such a record can reasonably have; more fail as they are read.
template <class T>
[[nodiscard]] T ToObject(std::string_view json, std::size_t mostValues = kAnyNumberOfValues) {
    return Base::FromValue<T>(Helper().ToValue(json, mostValues), Base::FieldContext::Mode::Lenient);
}

[[nodiscard]] std::unique_ptr<Base::Object> ToObject(Base::Type objectType, std::string_view json);

} // namespace ZellFramework::Utility::Json
