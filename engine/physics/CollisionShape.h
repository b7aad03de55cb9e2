#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <span>

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace Engine {

/// A shape in Bullet's terms; the only code that speaks to it. Private to this module.
class CollisionShape {
public:
    struct Hit {
        float fraction; ///< Of the way along the segment.
        Vec3 normal;
    };

    [[nodiscard]] static std::unique_ptr<CollisionShape> Box(Vec3 center, Vec3 size);
    /// A sphere of that radius swept from -reach to +reach about the centre.
    [[nodiscard]] static std::unique_ptr<CollisionShape> Capsule(Vec3 center, float radius, Vec3 reach);
    /// Copies them. Null when there are none.
    [[nodiscard]] static std::unique_ptr<CollisionShape> Triangles(std::span<const Vec3> positions,
                                                                   std::span<const std::uint32_t> indices);
    CollisionShape();
    ~CollisionShape();

    [[nodiscard]] std::optional<Hit> Cast(Vec3 from, Vec3 to) const;
    [[nodiscard]] const Bounds& LocalBounds() const { return m_Bounds; }

private:
    Bounds m_Bounds;
    Vec3 m_Center{0};
    std::vector<Vec3> m_Positions;
    std::vector<int> m_Indices;
    std::unique_ptr<btTriangleIndexVertexArray> m_Triangles;
    std::unique_ptr<btCollisionShape> m_Shape;
};

} // namespace Engine
