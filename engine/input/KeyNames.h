#pragma once

#include "base/Fields.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// By the name of its member of Key, in any case: "w", "upArrow", "F5".
[[nodiscard]] std::optional<Key> FindKey(std::string_view name);

} // namespace Engine

/// Key has more members than Base::EnumName looks at.
template <>
struct Base::Codec<Engine::Key> {
    static void Read(const Value& value, Engine::Key& result, FieldContext& context);
    static Value Write(Engine::Key source, FieldContext& context);
};
