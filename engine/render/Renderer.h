#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// What meshes, sprites and particles share: material slots, and a place in the pass of each camera that sees their
/// layer.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// One for each sub-mesh, never null. Others may be using them: change OwnMaterial instead.
    [[nodiscard]] const Materials& SharedMaterials();
    /// A slot left out or null gets the default.
    void SetMaterials(Materials materials);

    /// The slot's material, first replaced by a copy that is this renderer's alone. Throws for a bad slot.
    const std::shared_ptr<Material>& OwnMaterial(std::size_t slot = 0);
    /// The same for every slot.
    const Materials& OwnMaterials();

    /// Round what it draws now, in world space; a point if that is nothing.
    [[nodiscard]] Bounds WorldBounds();

    [[nodiscard]] int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    [[nodiscard]] bool CastsShadows() const { return m_CastShadows; }
    [[nodiscard]] bool ReceivesShadows() const { return m_ReceiveShadows; }

    /// The triangles as they are now; null for none. Those that face the viewer do so if `camera` is given.
    [[nodiscard]] virtual const Mesh* CurrentMesh(const Camera* camera) = 0;
    /// From the space of CurrentMesh to the world.
    [[nodiscard]] virtual const Mat4& MeshToWorld() const { return Owner().LocalToWorld(); }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] virtual std::size_t SlotCount() const { return 1; }
    [[nodiscard]] virtual std::shared_ptr<Material> DefaultMaterial(std::size_t slot) const = 0;
    /// For when DefaultMaterial has changed its mind: slots that were never given a material ask it again.
    void DropDefaultMaterials();

private:
    friend class ShadowMap;

    enum class Origin { Given, Default, Own };

    /// How it stood when shadows were last drawn.
    struct ShadowTrace {
        Mat4 pose{0};
        std::uint64_t meshRevision = 0;
        std::uint64_t settlesAt = 0; ///< Until that update of the shadow map it counts as moving.
    };

    [[nodiscard]] Materials MaterialsForCopy() const;

    Materials m_Materials;
    std::vector<Origin> m_Origins; ///< As long as m_Materials.
    int m_SortingOrder = 0;
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
    ShadowTrace m_ShadowTrace;
};

} // namespace Engine
