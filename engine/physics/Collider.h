#pragma once

#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class CollisionShape;
class Mesh;

struct RayHit {
    Vec3 point;
    Vec3 normal; ///< Of length 1, facing the ray.
    float distance;
    Collider* collider;
};

/// A shape that rays can hit, in its object's own space. There is no simulation: nothing falls or bounces.
/// A ray that starts inside a box, a sphere or a capsule does not hit it; a mesh is hit from both sides.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Tests this collider alone, active or not.
    [[nodiscard]] std::optional<RayHit> Raycast(const Ray& ray, float length);

    /// The box round it, in world space.
    [[nodiscard]] Bounds WorldBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { ShapeChanged(); }

    /// The shape is made again when the next ray needs it.
    void ShapeChanged();

private:
    /// Null for one that has no shape.
    [[nodiscard]] virtual std::unique_ptr<CollisionShape> MakeShape() const = 0;
    const CollisionShape* CurrentShape();

    std::unique_ptr<CollisionShape> m_Shape;
};

/// Without a `size` it fits the mesh that its object has when it is created, or is a unit cube.
class BoxCollider final : public Collider {
public:
    void SetBox(Vec3 center, Vec3 size);
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    [[nodiscard]] std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 m_Center{0};
    std::optional<Vec3> m_Size;
};

class SphereCollider final : public Collider {
public:
    void DeclareFields(Base::Fields& fields) override;

private:
    [[nodiscard]] std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 m_Center{0};
    float m_Radius = 0.5F;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    void DeclareFields(Base::Fields& fields) override;

private:
    [[nodiscard]] std::unique_ptr<CollisionShape> MakeShape() const override;

    Vec3 m_Center{0};
    float m_Radius = 0.5F;
    float m_Height = 2; ///< From tip to tip.
    Axis m_Axis = Axis::Y;
};

/// The triangles of `mesh`, or of a `shape`; with neither, of the mesh that its object has when it is created.
class MeshCollider final : public Collider {
public:
    [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    /// Set it again after editing the mesh.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    [[nodiscard]] std::unique_ptr<CollisionShape> MakeShape() const override;

    std::shared_ptr<Mesh> m_Mesh;
};

} // namespace Engine
