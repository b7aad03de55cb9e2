/*
 * Two JSON helpers over the same engine printer and parser. The default one accepts only records,
 * in both directions, and can fill an object whose type is known only at run time; the general one
 * passes values of any shape and refuses that last task.
 */
#include "framework/host/helpers/JsonHelpers.h"

#include "engine/scene/Json.h"
#include "framework/core/Require.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

// Used before printing and after parsing, so the text "[1, 2]" is parsed first and turned down
// here.
Base::Value RecordOnly(Base::Value value) {
    if (!value.IsMap()) {
        value.Reject("a record");
    }
    return value;
}

} // namespace

std::string DefaultJsonHelper::ToJson(const Base::Value& value) {
    return Engine::Json::Print(RecordOnly(value));
}

Base::Value DefaultJsonHelper::ToValue(std::string_view json, std::size_t mostValues) {
    return RecordOnly(Engine::Json::Parse(json, mostValues));
}

std::unique_ptr<Base::Object> DefaultJsonHelper::ToObject(Base::Type objectType, std::string_view json) {
    std::unique_ptr<Base::Object> object = objectType.Create();
    auto* record = dynamic_cast<Utility::Json::IRecord*>(object.get());
    // Checked before any JSON is parsed: a type that isn't an IRecord has no way to take the
    // values.
    Require(record, "{0} does not declare its fields", objectType);
    Base::FieldContext context(Base::FieldContext::Mode::Lenient);
    const Base::Value value = ToValue(json, Utility::Json::kAnyNumberOfValues);
    Base::Fields fields(value, context);
    // The object fills itself, as DeclareFields is handed the parsed values through `fields`.
    record->DeclareFields(fields);
    return object;
}

std::string GeneralJsonHelper::ToJson(const Base::Value& value) {
    return Engine::Json::Print(value);
}

Base::Value GeneralJsonHelper::ToValue(std::string_view json, std::size_t mostValues) {
    return Engine::Json::Parse(json, mostValues);
}

std::unique_ptr<Base::Object> GeneralJsonHelper::ToObject(Base::Type, std::string_view) {
    Fail("ToObject(Type objectType, string json)");
}

} // namespace ZellStage::Runtime
