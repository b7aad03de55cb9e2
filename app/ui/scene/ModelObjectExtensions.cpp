/*
 * Measures models by their renderers or by their vertices, and uses the boxes to scale, centre and
 * place them. Several functions change the model: ResizeModel keeps its new rotation and scale,
 * and the two centre functions keep the shifted children. CalculateBounds moves the model only
 * while it measures.
 */
#include "app/ui/scene/ModelObjectExtensions.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace Brevo::ModelObjectExtensions {
namespace {

using namespace Engine;

Bounds OrOrigin(const Bounds& bounds) {
    return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

/// Returns the box, in the root's own space, as it was before.
Bounds Recenter(SceneObject& model) {
    // The box is measured with the root at the origin and unturned, so its centre can be taken
    // straight off the children's local positions. The root itself stays where it is.
    const Bounds bounds = CalculateBounds(model, true);
    for (SceneObject* child : model.Children()) {
        child->SetLocalPosition(child->LocalPosition() - bounds.Center());
    }
    return bounds;
}

} // namespace

Bounds CalculateBounds(SceneObject& model, bool localSpace) {
    const Vec3 position = model.LocalPosition();
    const Quat rotation = model.LocalRotation();
    const Vec3 scale = model.LocalScale();
    if (localSpace) {
        model.SetPosition(Vec3(0));
        model.SetRotation(kNoRotation);
        model.SetLocalScale(Vec3(1));
    }
    Bounds bounds;
    for (Renderer* renderer : model.FindAllInChildren<Renderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    // The local values saved at the top are put back, since the renderers could be measured in
    // local space only by really moving the model.
    model.SetLocalPosition(position);
    model.SetLocalRotation(rotation);
    model.SetLocalScale(scale);
    return OrOrigin(bounds);
}

Bounds CalculateModelBounds(SceneObject& model) {
    return CalculateBounds(model, false);
}

Bounds GetMeshBounds(const SceneObject& model, const Mesh& mesh) {
    Bounds bounds;
    for (const Vec3& vertex : mesh.Positions()) {
        bounds.Include(model.ToWorld(vertex));
    }
    return OrOrigin(bounds);
}

Bounds CalculatePreciseBounds(SceneObject& model) {
    Bounds bounds;
    for (MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->CurrentMesh(nullptr)) {
            bounds.Include(GetMeshBounds(renderer->Owner(), *mesh));
        }
    }
    return OrOrigin(bounds);
}

Vec3 ResizeModel(SceneObject& model, float limitSize) {
    // The height is read along the world's vertical, so the turn has to be undone before
    // measuring.
    model.SetRotation(kNoRotation);
    if (const float height = CalculateModelBounds(model).Size().y; height > 0) {
        // A model 4 units high with a limit of 2 has its scale halved. A height of 0 is left
        // alone, as it cannot be divided by.
        model.SetLocalScale(model.LocalScale() * (limitSize / height));
    }
    // Measured afresh, because scaling about the root's origin also moves the centre.
    return CalculateModelBounds(model).Center();
}

Vec3 GetModelCenterPosition(SceneObject& model) {
    return Recenter(model).Center() + model.Position();
}

Vec3 GetModelBottomCenterPosition(SceneObject& model) {
    const Bounds bounds = Recenter(model);
    // For a box from 0 to 2 in height, the centre at 1 less half the height gives 0, so the result
    // lies level with the root.
    return bounds.Center() + model.Position() - kUp * (bounds.Size().y / 2);
}

Vec3 GetHotspotFloorPosition(const SceneObject& hotspot) {
    const auto hit = Physics::Raycast({hotspot.Position(), -kUp}, 1, LayerMask::Only(Layers::kDefault));
    return hit ? hit->point : hotspot.Position();
}

} // namespace Brevo::ModelObjectExtensions
