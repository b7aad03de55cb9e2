/*
 * Draws the chosen part of a texture as a single quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/Image.h"

namespace Engine::UI {

void RawImage::DeclareFields(Base::Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("texture", m_Texture);
    fields("uv", m_Uv);
    fields("preserveAspect", m_PreserveAspect);
}

void RawImage::Build(const Rect& rect, float /*pixelsPerUnit*/, Quads& mesh) {
    if (m_Texture && !rect.IsEmpty()) {
        // The shape of that part in texels: the left half of a 200 by 100 texture is 100 by 100.
        const Vec2 shape = Vec2(m_Texture->Size()) * glm::abs(m_Uv.Size());
        mesh.texture = m_Texture;
        // An empty uv would make FitInside divide by 0.
        mesh.Add(m_PreserveAspect && !m_Uv.IsEmpty() ? FitInside(rect, shape) : rect, m_Uv, GetColor());
    }
}

} // namespace Engine::UI
