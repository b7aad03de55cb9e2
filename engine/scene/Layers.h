#pragma once

#include "base/Fields.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Engine {

/// Every object is on one of 32 layers; cameras and ray casts choose layers by mask. Layers.cpp names them.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;

[[nodiscard]] std::optional<int> Find(std::string_view name);
/// Throws for an unknown name.
[[nodiscard]] int Of(std::string_view name);

} // namespace Layers

/// A set of layers. In a file: a list of names or numbers, or "all".
struct LayerMask {
    std::uint32_t bits = ~0U;

    [[nodiscard]] static LayerMask Only(int layer) { return {1U << layer}; }
    [[nodiscard]] static LayerMask Of(std::initializer_list<std::string_view> names);
    [[nodiscard]] bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer as a file gives it: by name or by number.
[[nodiscard]] int ReadLayer(const Base::Value& value);

} // namespace Engine

template <>
struct Base::Codec<Engine::LayerMask> {
    static void Read(const Value& value, Engine::LayerMask& result, FieldContext& context);
    static Value Write(const Engine::LayerMask& source, FieldContext& context);
};
