/*
 * Draws a sprite as a single quad, which CurrentMesh builds again only when m_Look differs from
 * the look it was last made for. The texture goes to the renderer's own material at each call,
 * apart from that check.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

Vec2 SpriteRenderer::LocalSize() const {
    return m_Look.sprite && m_Look.pixelsPerUnit > 0 ? m_Look.sprite->Size() / m_Look.pixelsPerUnit : Vec2(0);
}

const Mesh* SpriteRenderer::CurrentMesh(const Camera*) {
    if (!m_Look.sprite) {
        return nullptr;
    }
    // An own material keeps this texture from showing on other renderers that share the material.
    OwnMaterial()->SetTexture("_MainTex", m_Look.sprite->texture);
    if (m_QuadLook != m_Look) {
        m_QuadLook = m_Look;
        const Vec2 size = LocalSize() * Vec2(m_Look.flipX ? -1 : 1, m_Look.flipY ? -1 : 1);
        const Rect uv = m_Look.sprite->Uv();
        const Vec3 offset(Vec2(0.5F) - m_Look.sprite->pivot, 0);
        m_Quad.Edit([&](MeshData& quad) {
            quad = MeshData::Of(Shape::Quad);
            quad.subMeshes = {{0, 6}};
            quad.colors.assign(4, ToPixel(m_Look.color.ToVec4()));
            for (std::size_t corner = 0; corner < 4; ++corner) {
                // The pivot is moved to the origin before scaling, so a negative size flips the
                // picture about its pivot.
                quad.positions[corner] = (quad.positions[corner] + offset) * Vec3(size, 1);
                // Squeezes the quad's 0 to 1 into the sprite's part: with a minimum of 0.25 and a
                // size of 0.25, 1 becomes 0.5.
                quad.uvs[corner] = uv.Min() + quad.uvs[corner] * uv.Size();
            }
        });
    }
    return &m_Quad;
}

void SpriteRenderer::DeclareFields(Base::Fields& fields) {
    fields("sprite", m_Look.sprite);
    fields("color", m_Look.color);
    fields("pixelsPerUnit", m_Look.pixelsPerUnit);
    fields("flipX", m_Look.flipX);
    fields("flipY", m_Look.flipY);
    Renderer::DeclareFields(fields);
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial(std::size_t) const {
    auto material = std::make_shared<Material>(ShadingModel::Unlit);
    material->blend = Blend::Transparent;
    material->twoSided = true;
    material->haze = false;
    material->clamp = true;
    return material;
}

} // namespace Engine
