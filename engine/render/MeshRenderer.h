#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh: as it is, or deformed by morph weights and bones. A pose is worked out only when it has changed.
class MeshRenderer final : public Renderer {
public:
    /// Before any deformation.
    [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    /// Morph weights go back to the mesh's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// A new mesh in the current pose, in the object's own space; null if it has no mesh.
    [[nodiscard]] std::shared_ptr<Mesh> BakeMesh();

    /// None if the mesh has no morph target of that name.
    [[nodiscard]] std::optional<std::size_t> FindMorph(std::string_view name) const;
    /// 1 is the whole target; any value is allowed. Both throw for a bad index.
    [[nodiscard]] float MorphWeight(std::size_t index) const;
    void SetMorphWeight(std::size_t index, float weight);

    /// One for each of the mesh's bind poses.
    void SetBones(std::vector<Base::Ref<SceneObject>> bones) { m_Bones = std::move(bones); }

    [[nodiscard]] const Mesh* CurrentMesh(const Camera* camera) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    [[nodiscard]] std::size_t SlotCount() const override;
    [[nodiscard]] std::shared_ptr<Material> DefaultMaterial(std::size_t slot) const override;
    void FitMorphWeights();
    void RequireMorph(std::size_t index) const;
    bool UpdateJoints();

    std::shared_ptr<Mesh> m_Mesh;
    std::vector<float> m_MorphWeights; ///< As many as the mesh has targets.
    std::vector<Base::Ref<SceneObject>> m_Bones;

    // The deformed mesh, and what it was made from.
    std::unique_ptr<Mesh> m_Posed;
    std::uint64_t m_PosedRevision = 0;
    std::vector<float> m_PosedWeights;
    std::vector<Mat4> m_Joints;
};

} // namespace Engine
