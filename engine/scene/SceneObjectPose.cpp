/*
 * Stores poses relative to the parent and derives world values from them. The world matrix is
 * cached and recomputed on demand, while world rotation and scale are multiplied up the chain,
 * which still works when a scale of 0 flattens the matrix. World setters convert through the
 * parent and end in the local ones, which drop the cache and raise the revision if something
 * changed.
 */
#include "engine/scene/Component.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_Position, position) != position) {
        PoseChanged();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (m_Rotation != rotation) {
        // Unit length matters because SetRotation and WorldToLocal undo a rotation by its
        // conjugate.
        m_Rotation = glm::normalize(rotation);
        PoseChanged();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_Scale, scale) != scale) {
        PoseChanged();
    }
}

void SceneObject::PoseChanged() {
    InvalidateWorld();
    MarkChanged();
}

void SceneObject::InvalidateWorld() {
    // Everything below a stale object is stale already.
    if (!std::exchange(m_WorldIsStale, true)) {
        for (const auto& child : m_Children) {
            child->InvalidateWorld();
        }
    }
}

Quat SceneObject::Rotation() const {
    return m_Parent != nullptr ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

Vec3 SceneObject::WorldScale() const {
    return m_Parent != nullptr ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void SceneObject::SetPosition(Vec3 position) {
    if (glm::determinant(m_Parent->LocalToWorld()) != 0) {
        SetLocalPosition(m_Parent->ToLocal(position));
    } else if (m_Parent->WorldScale() != Vec3(0)) {
        // Flat, not vanished: the axes that are left can still be set.
        SetLocalPosition(
            glm::mix(m_Parent->ToLocal(position), m_Position, glm::equal(m_Parent->WorldScale(), Vec3(0))));
    }
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::conjugate(m_Parent->Rotation()) * rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 direction = Normalized(target - Position()); direction != Vec3(0)) {
        SetRotation(LookRotation(direction, up));
    }
}

// The offset from the point is turned: (2, 0, 0) turned 180 degrees about y around (1, 0, 0) lands
// on the origin.
void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Scales first, then turns, then moves; WorldToLocal undoes these in reverse.
Mat4 SceneObject::LocalToParent() const {
    const Mat4 axes = glm::mat4_cast(m_Rotation);
    return {axes[0] * m_Scale.x, axes[1] * m_Scale.y, axes[2] * m_Scale.z, Vec4(m_Position, 1)};
}

// A refresh brings the ancestors up to date first, so a fresh object has no stale ancestor.
// InvalidateWorld depends on that when it stops early.
const Mat4& SceneObject::LocalToWorld() const {
    if (std::exchange(m_WorldIsStale, false)) {
        m_World = m_Parent != nullptr ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent();
    }
    return m_World;
}

Mat4 SceneObject::WorldToLocal() const {
    // Undone step by step, since a matrix with a zero scale in it has no inverse.
    Mat4 unscale(1);
    for (int axis = 0; axis < 3; ++axis) {
        unscale[axis][axis] = std::abs(m_Scale[axis]) > 1e-20F ? 1 / m_Scale[axis] : 0;
    }
    Mat4 unmove(1);
    unmove[3] = Vec4(-m_Position, 1);
    const Mat4 parentToLocal = unscale * glm::mat4_cast(glm::conjugate(m_Rotation)) * unmove;
    return m_Parent != nullptr ? parentToLocal * m_Parent->WorldToLocal() : parentToLocal;
}

} // namespace Engine
