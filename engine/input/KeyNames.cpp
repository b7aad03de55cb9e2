/*
 * Converts keys to and from their names through one table in enum order, where a name's index is
 * the value of its key. Reading ignores case; writing gives the member's name as declared.
 */
#include "engine/input/KeyNames.h"

#include "base/Text.h"

namespace Engine {
namespace {

constexpr auto kNames = Base::Detail::MemberNames<Key>(std::make_integer_sequence<int, static_cast<int>(Key::Count)>());

} // namespace

std::optional<Key> FindKey(std::string_view name) {
    const auto found =
        std::ranges::find_if(kNames, [&](auto known) { return Base::Text::EqualsIgnoringCase(known, name); });
    return found != kNames.end() ? std::optional(static_cast<Key>(found - kNames.begin())) : std::nullopt;
}

} // namespace Engine

void Base::Codec<Engine::Key>::Read(const Value& value, Engine::Key& result, FieldContext&) {
    const auto key = Engine::FindKey(value.AsText());
    if (!key) {
        value.Reject("the name of a key");
    }
    result = *key;
}

Base::Value Base::Codec<Engine::Key>::Write(Engine::Key source, FieldContext&) {
    // Throws std::out_of_range for Count, which has no name.
    return Engine::kNames.at(static_cast<std::size_t>(source));
}
