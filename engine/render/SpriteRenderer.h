#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A picture in the scene: unlit, two-sided, in its object's x and y, with the sprite's pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return m_Look.sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Look.sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return m_Look.color; }
    void SetColor(Color color) { m_Look.color = color; }
    [[nodiscard]] bool FlipX() const { return m_Look.flipX; }
    void SetFlipX(bool flip) { m_Look.flipX = flip; }
    [[nodiscard]] bool FlipY() const { return m_Look.flipY; }
    void SetFlipY(bool flip) { m_Look.flipY = flip; }

    /// Width and height in the object's own units; zero with no sprite.
    [[nodiscard]] Vec2 LocalSize() const;

    [[nodiscard]] const Mesh* CurrentMesh(const Camera* camera) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    struct Look {
        std::shared_ptr<Sprite> sprite;
        Color color;
        float pixelsPerUnit = 100;
        bool flipX = false;
        bool flipY = false;

        bool operator==(const Look&) const = default;
    };

    [[nodiscard]] std::shared_ptr<Material> DefaultMaterial(std::size_t slot) const override;

    Look m_Look;
    Look m_QuadLook; ///< What m_Quad was made for.
    Mesh m_Quad;
};

} // namespace Engine
