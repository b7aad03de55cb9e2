#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneFields.h"

namespace Engine {

/// A picture, or a part of one, with what is needed to lay it out. A field that holds one takes a picture's asset name,
/// a .sprite file, or the same in place: {"texture": "Assets/...png", "border": [24, 24, 24, 24]}.
class Sprite final : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

    std::shared_ptr<Texture> texture;
    std::optional<Rect> rect; ///< In pixels from the bottom left; none for the whole texture.
    Vec4 border{0};           ///< Left, bottom, right and top, in pixels: what slicing does not stretch.
    Vec2 pivot{0.5F};         ///< What lies on a SpriteRenderer's object, from 0 to 1. The UI has pivots of its own.

    /// In pixels.
    [[nodiscard]] Vec2 Size() const { return rect ? rect->Size() : TextureSize(); }

    /// Its place in the texture, from 0 to 1.
    [[nodiscard]] Rect Uv() const {
        return rect ? Rect::FromMinMax(rect->Min() / TextureSize(), rect->Max() / TextureSize()) : Rect{0, 0, 1, 1};
    }

    void DeclareFields(Base::Fields& fields) {
        fields("texture", texture);
        fields("rect", rect);
        fields("border", border);
        fields("pivot", pivot);
    }

private:
    [[nodiscard]] Vec2 TextureSize() const { return texture ? Vec2(texture->Size()) : Vec2(1); }
};

} // namespace Engine
