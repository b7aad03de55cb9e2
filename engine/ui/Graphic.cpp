/*
 * Keeps a graphic's mesh until its rectangle, its scale or something marked by Invalidate changes,
 * and then has Build fill it again. A setter that alters the look must therefore invalidate, as
 * Assign does.
 */
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Quads::Add(const Rect& place, const Rect& uv, Color color) {
    const Pixel pixel = ToPixel(color.ToVec4());
    // With y upwards, (0, 1) is the top left, where each quad has to start.
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        vertices.push_back({{place.Min() + place.Size() * corner, 0}, uv.Min() + uv.Size() * corner, pixel});
    }
}

const Quads& Graphic::Mesh(float pixelsPerUnit) {
    const Rect rect = Rectangle().LocalRect();
    // An empty built scale differs from any number, so a stale mesh is always made again.
    if (m_BuiltScale != pixelsPerUnit || m_BuiltRect != rect) {
        m_Mesh.texture.reset();
        m_Mesh.vertices.clear();
        Build(rect, pixelsPerUnit, m_Mesh);
        m_BuiltRect = rect;
        m_BuiltScale = pixelsPerUnit;
    }
    return m_Mesh;
}

void Graphic::Invalidate() {
    m_BuiltScale.reset();
    m_Mesh.texture.reset(); // A picture that is replaced while hidden must not be kept.
    Element::Invalidate();
}

void Graphic::DeclareFields(Base::Fields& fields) {
    fields("color", m_Color);
    fields("raycast", m_Raycast);
}

} // namespace Engine::UI
