#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
} // namespace Engine

/// Measuring and placing models. Boxes are in world space; with nothing to measure, one is a point at the origin.
namespace Brevo::ModelObjectExtensions {

/// Round the bounds of every active renderer on and below the model. With `localSpace`, as if the model stood at the
/// origin, unturned and unscaled.
[[nodiscard]] Engine::Bounds CalculateBounds(Engine::SceneObject& model, bool localSpace);
[[nodiscard]] Engine::Bounds CalculateModelBounds(Engine::SceneObject& model);

/// Round the mesh's vertices, placed as the model is.
[[nodiscard]] Engine::Bounds GetMeshBounds(const Engine::SceneObject& model, const Engine::Mesh& mesh);
/// Round the vertices of every mesh on and below the model, in its current pose.
[[nodiscard]] Engine::Bounds CalculatePreciseBounds(Engine::SceneObject& model);

/// Stands the model upright and scales it to that height, unless it has none. Returns its new centre.
Engine::Vec3 ResizeModel(Engine::SceneObject& model, float limitSize);

/// Moves the model's children so that its centre is at its origin. Returns the root's position plus where the centre
/// was in the root's own space.
Engine::Vec3 GetModelCenterPosition(Engine::SceneObject& model);
/// The same, but the result is lowered by half the model's height.
Engine::Vec3 GetModelBottomCenterPosition(Engine::SceneObject& model);

/// The floor within one unit below the hotspot, on the default layer; else the hotspot's own position.
[[nodiscard]] Engine::Vec3 GetHotspotFloorPosition(const Engine::SceneObject& hotspot);

} // namespace Brevo::ModelObjectExtensions
