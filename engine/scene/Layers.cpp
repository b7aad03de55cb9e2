/*
 * Translates between the layer names and numbers found in files and the bits of a LayerMask. Names
 * go through Find, an exact, case-sensitive search of one table; numbers need no entry there.
 * ReadLayer accepts either form, and the codec builds masks from it.
 */
#include "engine/scene/Layers.h"

#include "base/Format.h"

namespace Engine {
namespace {

/// The layers that scenes may name.
constexpr std::pair<std::string_view, int> kLayers[] = {
    {"Default", Layers::kDefault},
    {"UI", Layers::kUI},
    {"InvisibleWall", 8},
    {"NPC", 9},
    {"Character", 10},
    {"BoothShop", 11},
    {"Capture", 12},
    {"Poster", 13},
    {"RayEvent", 30},
};

} // namespace

std::optional<int> Layers::Find(std::string_view name) {
    for (const auto& [known, layer] : kLayers) {
        if (known == name) {
            return layer;
        }
    }
    return std::nullopt;
}

int Layers::Of(std::string_view name) {
    if (const auto layer = Find(name)) {
        return *layer;
    }
    throw Base::Error(Base::Format("unknown layer '{0}'", name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    // Starts from zero because a default mask holds every layer. "UI" and "NPC" give bits 5 and 9,
    // which is 544.
    LayerMask mask{0};
    for (const std::string_view name : names) {
        mask.bits |= Only(Layers::Of(name)).bits;
    }
    return mask;
}

int ReadLayer(const Base::Value& value) {
    if (value.IsText()) {
        return Layers::Of(value.AsText());
    }
    // Checked before the cast to int, and before Only shifts by it: a shift by 32 or more is
    // undefined.
    if (value.AsInteger() < 0 || value.AsInteger() >= Layers::kCount) {
        value.Reject("a layer from 0 to 31");
    }
    return static_cast<int>(value.AsInteger());
}

} // namespace Engine

void Base::Codec<Engine::LayerMask>::Read(const Value& value, Engine::LayerMask& result, FieldContext&) {
    // The default already means "all", so only a list clears it; an empty list leaves no layers.
    result = {};
    if (value != Value("all")) {
        result.bits = 0;
        for (const Value& layer : value.Items()) {
            result.bits |= Engine::LayerMask::Only(Engine::ReadLayer(layer)).bits;
        }
    }
}

Base::Value Base::Codec<Engine::LayerMask>::Write(const Engine::LayerMask& source, FieldContext&) {
    Value layers = Value::List();
    // Writes numbers, not names: 544 becomes [5, 9], and a full mask all 32 numbers, which Read
    // turns back into the same bits.
    for (int layer = 0; layer < Engine::Layers::kCount; ++layer) {
        if (source.Contains(layer)) {
            layers.Append(layer);
        }
    }
    return layers;
}
