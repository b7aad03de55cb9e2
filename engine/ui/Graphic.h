#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Element.h"

#include <memory>
#include <vector>

namespace Engine::UI {

/// Four vertices to a quad: top left, top right, bottom right, bottom left.
struct Quads {
    std::shared_ptr<Texture> texture;
    std::vector<DrawVertex> vertices;

    void Add(const Rect& place, const Rect& uv, Color color);
};

/// Something drawn in a rectangle.
class Graphic : public Element {
public:
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Assign(m_Color, color); }

    /// Whether its rectangle takes the pointer, whatever its colour.
    [[nodiscard]] bool IsRaycastTarget() const { return m_Raycast; }
    void SetRaycastTarget(bool target) { Assign(m_Raycast, target); }

    /// In its object's space, with detail for that scale. Made again only after a change.
    [[nodiscard]] const Quads& Mesh(float pixelsPerUnit);

    /// Has the mesh made again.
    void Invalidate() override;

    /// True for what blurs unless its origin lies on a whole pixel.
    [[nodiscard]] virtual bool SnapsToPixels() const { return false; }

    void DeclareFields(Base::Fields& fields) override;

protected:
    explicit Graphic(bool raycastTarget) : m_Raycast(raycastTarget) {}

    /// `mesh` is empty.
    virtual void Build(const Rect& rect, float pixelsPerUnit, Quads& mesh) = 0;

private:
    Color m_Color;
    bool m_Raycast;

    Quads m_Mesh;
    Rect m_BuiltRect;
    std::optional<float> m_BuiltScale; ///< None when the mesh is stale.
};

} // namespace Engine::UI
