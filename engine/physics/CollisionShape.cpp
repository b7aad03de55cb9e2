/*
 * Wraps Bullet shapes and casts segments against one shape at a time, without a collision world.
 * Box, Capsule and Triangles each fill in the bounds and the Bullet shape. Cast cuts the segment
 * down to those bounds, tests the piece that is left and turns the result into a fraction of the
 * whole segment. Boxes and capsules are built round the origin and placed by m_Center at each
 * cast, while triangles keep their own positions and a centre of zero.
 */
#include "engine/physics/CollisionShape.h"

#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform At(Vec3 position) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

/// Triangles are small beside a ray. Bullet's test loses precision with the ray's length and then slips between
/// neighbours, so the segment is first cut down to the part, as fractions, that lies near the shape.
std::optional<Vec2> ClipToBounds(Vec3 from, Vec3 to, const Bounds& bounds) {
    // The margin gives a flat mesh some thickness, as a ray straight through it would otherwise
    // have an empty span. A flat square of 10 by 10 gets about 0.14 on each side.
    const Vec3 margin(0.01F * glm::length(bounds.Size()) + 1e-4F);
    const Vec3 low = bounds.min - margin - from;
    const Vec3 high = bounds.max + margin - from;
    Vec2 span(0, 1);
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        if (step != 0) {
            // Each axis narrows the span to where the segment is between the two faces. Going from
            // -10 to 10 past bounds of -1 and 1, leaving out the margin, gives 9/20 to 11/20, so
            // 0.45 to 0.55. The inner min and max put the faces in order for a segment that runs
            // backwards.
            span.x = std::max(span.x, std::min(low[axis] / step, high[axis] / step));
            span.y = std::min(span.y, std::max(low[axis] / step, high[axis] / step));
        } else if (low[axis] > 0 || high[axis] < 0) {
            return std::nullopt;
        }
    }
    return span.x < span.y ? std::optional(span) : std::nullopt;
}

} // namespace

// Defined here, where the Bullet types that the members own are complete.
CollisionShape::CollisionShape() = default;
CollisionShape::~CollisionShape() = default;

std::unique_ptr<CollisionShape> CollisionShape::Box(Vec3 center, Vec3 size) {
    const Vec3 half = glm::abs(size) / 2.0F;
    auto box = std::make_unique<CollisionShape>();
    box->m_Center = center;
    box->m_Bounds = {center - half, center + half};
    box->m_Shape = std::make_unique<btBoxShape>(ToBullet(half));
    box->m_Shape->setMargin(0);
    return box;
}

std::unique_ptr<CollisionShape> CollisionShape::Capsule(Vec3 center, float radius, Vec3 reach) {
    const btVector3 ends[] = {ToBullet(-reach), ToBullet(reach)};
    const btScalar radii[] = {radius, radius};
    auto capsule = std::make_unique<CollisionShape>();
    capsule->m_Center = center;
    capsule->m_Bounds = {center - reach - radius, center + reach + radius};
    // Bullet takes the hull of the spheres, so two equal ones make a capsule in any direction. The
    // bounds above need a reach without negative parts, or they would turn inside out.
    capsule->m_Shape = std::make_unique<btMultiSphereShape>(ends, radii, 2);
    capsule->m_Shape->setMargin(0);
    return capsule;
}

std::unique_ptr<CollisionShape> CollisionShape::Triangles(std::span<const Vec3> positions,
                                                          std::span<const std::uint32_t> indices) {
    if (indices.size() < 3) {
        return nullptr;
    }
    auto mesh = std::make_unique<CollisionShape>();
    // Bullet keeps pointers to the positions and indices and does not copy them. These vectors
    // must therefore live as long as the shape and not change after this.
    mesh->m_Positions.assign(positions.begin(), positions.end());
    mesh->m_Indices.assign(indices.begin(), indices.end());
    for (const Vec3& position : positions) {
        mesh->m_Bounds.Include(position);
    }
    // Indices left over after the last full three are ignored: 7 of them make 2 triangles.
    mesh->m_Triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), mesh->m_Indices.data(), 3 * sizeof(int),
        static_cast<int>(positions.size()), &mesh->m_Positions.front().x, sizeof(Vec3));
    // The shape refers to m_Triangles in turn. It is declared after it in the class, and so is
    // destroyed first.
    mesh->m_Shape =
        std::make_unique<btBvhTriangleMeshShape>(mesh->m_Triangles.get(), /*useQuantizedAabbCompression=*/true);
    return mesh;
}

std::optional<CollisionShape::Hit> CollisionShape::Cast(Vec3 from, Vec3 to) const {
    const auto span = ClipToBounds(from, to, m_Bounds);
    if (!span) {
        return std::nullopt;
    }
    const Vec3 start = glm::mix(from, to, span->x);
    const Vec3 end = glm::mix(from, to, span->y);

    // Only there because Bullet's test asks for an object; the shape and its place are passed
    // separately.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(start), ToBullet(end));
    btCollisionWorld::rayTestSingle(At(start), At(end), &object, m_Shape.get(), At(m_Center), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    const btVector3& normal = result.m_hitNormalWorld;
    // Bullet's fraction is of the cut piece. With a span of 0.45 to 0.55, a hit at 0.2 of the
    // piece is at 0.47 of the whole segment. The normal needs no turning back, as the shape is
    // placed without rotation.
    return Hit{glm::mix(span->x, span->y, result.m_closestHitFraction), {normal.x(), normal.y(), normal.z()}};
}

} // namespace Engine
