/*
 * Gives scene objects shapes for rays to hit. Each kind of collider describes its shape in the
 * object's own space; Collider has it made when first needed and keeps it until a change of
 * fields, box or mesh drops it. Raycast takes the ray into that space and brings the hit back to
 * the world, so a moved object needs no new shape. Enabled colliders stand in the ActiveColliders
 * service's list.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ActiveColliders.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

std::shared_ptr<Mesh> MeshOf(const SceneObject& object) {
    const auto* renderer = object.Get<MeshRenderer>();
    return renderer != nullptr ? renderer->SharedMesh() : nullptr;
}

} // namespace

// Both are defined here because the unique_ptr member needs the complete CollisionShape, which the
// header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    Use<ActiveColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Use<ActiveColliders>().all, this);
}

void Collider::ShapeChanged() {
    m_Shape.reset();
}

const CollisionShape* Collider::CurrentShape() {
    if (!m_Shape) {
        m_Shape = MakeShape();
    }
    return m_Shape.get();
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float length) {
    constexpr float kLongest = 1e5F; // Stands in for an endless ray.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    length = std::min(length, kLongest);
    // An object scaled to 0 along an axis has no inverse matrix, and a ray whose end is infinite
    // or NaN cannot be cast. CurrentShape also makes the shape, so m_Shape can be used directly
    // below.
    if (glm::determinant(Owner().LocalToWorld()) == 0 || !std::isfinite(glm::length(unit.At(length))) ||
        !CurrentShape()) {
        return std::nullopt;
    }
    // The ray goes to the shape, which therefore never has to follow its object.
    const Mat4 toLocal = Owner().WorldToLocal();
    const auto hit = m_Shape->Cast(toLocal * Vec4(unit.origin, 1), toLocal * Vec4(unit.At(length), 1));
    if (!hit) {
        return std::nullopt;
    }
    // A fraction of the segment is the same in both spaces, whatever the object's scale: 0.25 of a
    // ray of length 10 is 2.5 in the world.
    const float distance = hit->fraction * length;
    // Normals need the inverse transpose of the object's matrix to stay upright under uneven
    // scale. toLocal is the inverse already, so transposing it is enough.
    return RayHit{unit.At(distance), Normalized(glm::transpose(glm::mat3(toLocal)) * hit->normal), distance, this};
}

Bounds Collider::WorldBounds() {
    return CurrentShape() != nullptr ? m_Shape->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds();
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    m_Center = center;
    m_Size = size;
    ShapeChanged();
}

void BoxCollider::DeclareFields(Base::Fields& fields) {
    fields("center", m_Center);
    fields("size", m_Size);
}

void BoxCollider::OnCreate() {
    // A size that was given wins over the mesh. Without one the mesh sets the centre too,
    // replacing any that was there.
    if (const auto mesh = MeshOf(Owner()); mesh && !m_Size) {
        SetBox(mesh->LocalBounds().Center(), mesh->LocalBounds().Size());
    }
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape() const {
    return CollisionShape::Box(m_Center, m_Size.value_or(Vec3(1)));
}

void SphereCollider::DeclareFields(Base::Fields& fields) {
    fields("center", m_Center);
    fields("radius", m_Radius);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape() const {
    // A capsule with no reach is a sphere.
    return CollisionShape::Capsule(m_Center, std::abs(m_Radius), Vec3(0));
}

void CapsuleCollider::DeclareFields(Base::Fields& fields) {
    fields("center", m_Center);
    fields("radius", m_Radius);
    fields("height", m_Height);
    fields("axis", m_Axis);
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape() const {
    const Vec3 axis = m_Axis == Axis::X ? kRight : m_Axis == Axis::Y ? kUp : kForward;
    const float radius = std::abs(m_Radius);
    // The reach runs from the middle to the centre of each end. Height 2 and radius 0.5 give 0.5,
    // so the tips are at 1 and -1; a height under twice the radius gives a sphere.
    return CollisionShape::Capsule(m_Center, radius, axis * std::max(m_Height / 2 - radius, 0.0F));
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::DeclareFields(Base::Fields& fields) {
    // `shape` has no member of its own and only picks a mesh. Without this check an absent field
    // would replace m_Mesh with whatever Shape::None gives.
    if (fields.Has("shape")) {
        Shape shape = Shape::None;
        fields("shape", shape);
        m_Mesh = Mesh::Of(shape);
    }
    fields("mesh", m_Mesh);
}

void MeshCollider::OnCreate() {
    if (!m_Mesh) {
        SetMesh(MeshOf(Owner()));
    }
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape() const {
    // A null is not remembered, so CurrentShape asks again at the next ray.
    return m_Mesh ? CollisionShape::Triangles(m_Mesh->Positions(), m_Mesh->Indices()) : nullptr;
}

} // namespace Engine
