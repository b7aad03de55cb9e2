#pragma once

#include "engine/render/GpuHandle.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

#include <span>

namespace Engine {

class Material;

/// Triangles that can be drawn, or hit by a ray: a part of a model, or made in code. Main thread only.
class Mesh final : public Asset {
public:
    Mesh() = default;
    /// Makes the normals, tangents and sub-mesh that `data` lacks. Throws if it is not sound.
    explicit Mesh(MeshData data);

    /// One mesh of each shape is shared; null for Shape::None.
    [[nodiscard]] static std::shared_ptr<Mesh> Of(Shape shape);

    [[nodiscard]] const MeshData& Data() const { return m_Data; }
    [[nodiscard]] std::span<const Vec3> Positions() const { return m_Data.positions; }
    /// Three to a triangle, of all sub-meshes.
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return m_Data.indices; }
    [[nodiscard]] const Bounds& LocalBounds() const { return m_Bounds; }

    /// Calls `change(MeshData&)`, which must leave the data sound, sub-meshes included. Memory is reused.
    template <class Change>
    void Edit(Change&& change) {
        change(m_Data);
        Changed();
    }

    /// New after each change, and never the same for two meshes with different triangles.
    [[nodiscard]] std::uint64_t Revision() const { return m_Revision; }

    /// What a renderer uses unless it is given others: one for each sub-mesh, or fewer.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& DefaultMaterials() const { return m_Materials; }
    void SetDefaultMaterials(std::vector<std::shared_ptr<Material>> materials) { m_Materials = std::move(materials); }

    /// For the painters: draws a sub-mesh with the current program.
    void Draw(std::size_t subMesh) const;

private:
    void Changed();
    void Upload() const;

    MeshData m_Data;
    Bounds m_Bounds;
    std::uint64_t m_Revision = 0;
    std::vector<std::shared_ptr<Material>> m_Materials;
    mutable GpuGeometry m_Gpu;
};

} // namespace Engine
