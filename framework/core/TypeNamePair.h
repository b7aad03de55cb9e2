/*
 * Joins a type and an optional name into one key that can be compared, hashed and printed.
 */
#pragma once

#include "base/Type.h"

#include <string>

namespace ZellFramework {

/// The key of state machines, object pools and data tables.
struct TypeNamePair {
    explicit TypeNamePair(Base::Type type, std::string_view name = {}) : Type(type), Name(name) {}

    bool operator==(const TypeNamePair&) const = default;
    // A type "Game.Hero" named "Red" gives "Game.Hero.Red"; without a name, just "Game.Hero".
    [[nodiscard]] std::string ToString() const { return Name.empty() ? Type.FullName() : Type.FullName() + "." + Name; }

    Base::Type Type;
    std::string Name;
};

} // namespace ZellFramework

template <>
struct std::hash<ZellFramework::TypeNamePair> {
    std::size_t operator()(const ZellFramework::TypeNamePair& pair) const noexcept {
        return pair.Type.Hash() ^ std::hash<std::string>()(pair.Name);
    }
};
