/*
 * Decides which mesh a renderer draws: the shared one untouched if nothing deforms it, otherwise a
 * posed copy of its own. CurrentMesh makes the pose from the rest data, morph targets first and
 * bones second, and repeats that only when the mesh's revision, the weights or the joints have
 * changed. The weight list is kept as long as the mesh's list of morph targets, which the indexing
 * in Morph depends on.
 */
#include "engine/render/MeshRenderer.h"

#include "base/Format.h"

namespace Engine {

namespace {

void Morph(const MeshData& rest, std::span<const float> weights, MeshData& posed) {
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const float weight = weights[index];
        if (weight == 0) {
            continue;
        }
        const MorphTarget& target = rest.morphTargets[index];
        for (std::size_t vertex = 0; vertex < target.positions.size(); ++vertex) {
            // Offsets add up over the targets, so `posed` must hold the rest pose at the start.
            posed.positions[vertex] += target.positions[vertex] * weight;
        }
        for (std::size_t vertex = 0; vertex < target.normals.size(); ++vertex) {
            posed.normals[vertex] += target.normals[vertex] * weight;
        }
    }
}

void Skin(const MeshData& rest, std::span<const Mat4> joints, MeshData& posed) {
    for (std::size_t vertex = 0; vertex < rest.joints.size(); ++vertex) {
        Mat4 blend(0);
        for (int influence = 0; influence < 4; ++influence) {
            // The four matrices are mixed by weight. With 0.75 on a joint that stays and 0.25 on
            // one moved by 4 along x, the vertex moves by 1.
            blend += joints[rest.joints[vertex][influence]] * rest.jointWeights[vertex][influence];
        }
        // Positions take w = 1 so that translation applies, and normals w = 0 so that it does not.
        // Both start from `posed`, which keeps the morphing done before.
        posed.positions[vertex] = blend * Vec4(posed.positions[vertex], 1);
        posed.normals[vertex] = blend * Vec4(posed.normals[vertex], 0);
        if (!rest.tangents.empty()) {
            // Read from `rest`, because the caller does not reset the tangents between poses;
            // reading `posed` would pile up one pose on another.
            posed.tangents[vertex] = {glm::mat3(blend) * Vec3(rest.tangents[vertex]), rest.tangents[vertex].w};
        }
    }
}

/// The mesh without what deforms it.
MeshData Rigid(const MeshData& data) {
    return {.positions = data.positions,
            .normals = data.normals,
            .tangents = data.tangents,
            .uvs = data.uvs,
            .colors = data.colors,
            .indices = data.indices,
            .subMeshes = data.subMeshes};
}

} // namespace

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (mesh != m_Mesh) {
        m_Mesh = std::move(mesh);
        // Cleared so that the fitting below fills in the new mesh's default weights. Setting the
        // same mesh again keeps the weights.
        m_MorphWeights.clear();
        FitMorphWeights();
        DropDefaultMaterials();
    }
}

std::shared_ptr<Mesh> MeshRenderer::BakeMesh() {
    const Mesh* current = CurrentMesh(nullptr);
    // The result is a separate mesh with the present pose as its rest shape, without joints or
    // morph targets.
    return current != nullptr ? std::make_shared<Mesh>(Rigid(current->Data())) : nullptr;
}

std::optional<std::size_t> MeshRenderer::FindMorph(std::string_view name) const {
    for (std::size_t index = 0; m_Mesh && index < m_Mesh->Data().morphTargets.size(); ++index) {
        if (m_Mesh->Data().morphTargets[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

float MeshRenderer::MorphWeight(std::size_t index) const {
    RequireMorph(index);
    return m_MorphWeights[index];
}

void MeshRenderer::SetMorphWeight(std::size_t index, float weight) {
    RequireMorph(index);
    // A NaN is unequal to itself, so keeping one would force a new pose at each call and spoil the
    // vertices.
    m_MorphWeights[index] = std::isfinite(weight) ? weight : 0;
}

const Mesh* MeshRenderer::CurrentMesh(const Camera*) {
    if (!m_Mesh) {
        return nullptr;
    }
    // The mesh may have been edited since the last call and have a different number of morph
    // targets.
    FitMorphWeights();
    const MeshData& rest = m_Mesh->Data();
    // Bones count only if there is exactly one to each bind pose; otherwise the mesh is just
    // morphed.
    const bool skinned = !rest.joints.empty() && m_Bones.size() == rest.bindPoses.size();
    if (!skinned && std::ranges::all_of(m_MorphWeights, [](float weight) { return weight == 0; })) {
        return m_Mesh.get();
    }

    bool changed = skinned && UpdateJoints();
    // A new revision may have changed triangles or uvs, so the copy is made afresh. Otherwise only
    // positions, normals and, if skinned, tangents are rewritten.
    if (m_PosedRevision != m_Mesh->Revision()) {
        m_Posed = std::make_unique<Mesh>(Rigid(rest));
        m_PosedRevision = m_Mesh->Revision();
        changed = true;
    }
    if (changed || m_PosedWeights != m_MorphWeights) {
        m_PosedWeights = m_MorphWeights;
        m_Posed->Edit([&](MeshData& posed) {
            // Starting from the rest pose each time keeps deformations from accumulating.
            posed.positions = rest.positions;
            posed.normals = rest.normals;
            Morph(rest, m_MorphWeights, posed);
            if (skinned) {
                Skin(rest, m_Joints, posed);
            }
        });
    }
    return m_Posed.get();
}

void MeshRenderer::DeclareFields(Base::Fields& fields) {
    std::shared_ptr<Mesh> mesh = m_Mesh;
    Shape shape = Shape::None;
    fields("mesh", mesh);
    fields("shape", shape);
    // Goes through SetMesh so that weights and default materials follow a change; a shape wins
    // over a mesh. The weights are read afterwards, since SetMesh may clear them.
    SetMesh(shape == Shape::None ? mesh : Mesh::Of(shape));
    fields("morphWeights", m_MorphWeights);
    FitMorphWeights();
    fields("bones", m_Bones);
    Renderer::DeclareFields(fields);
}

std::size_t MeshRenderer::SlotCount() const {
    return m_Mesh ? m_Mesh->Data().subMeshes.size() : 1;
}

std::shared_ptr<Material> MeshRenderer::DefaultMaterial(std::size_t slot) const {
    const bool hasOwn = m_Mesh && slot < m_Mesh->DefaultMaterials().size() && m_Mesh->DefaultMaterials()[slot];
    return hasOwn ? m_Mesh->DefaultMaterials()[slot] : std::make_shared<Material>();
}

void MeshRenderer::FitMorphWeights() {
    const std::size_t given = m_MorphWeights.size();
    m_MorphWeights.resize(m_Mesh ? m_Mesh->Data().morphTargets.size() : 0);
    // Only entries past the old length get defaults. If one weight was given for three targets,
    // the first stays and the other two are filled in.
    for (std::size_t index = given; index < m_MorphWeights.size(); ++index) {
        m_MorphWeights[index] = m_Mesh->Data().morphTargets[index].defaultWeight;
    }
}

void MeshRenderer::RequireMorph(std::size_t index) const {
    if (index >= m_MorphWeights.size()) {
        throw Base::Error(Base::Format("{0} has no morph target {1}", Owner().Path(), index));
    }
}

/// True if any has moved. A bone that has been destroyed leaves its vertices at rest.
bool MeshRenderer::UpdateJoints() {
    const Mat4 toLocal = Owner().WorldToLocal();
    bool moved = m_Joints.size() != m_Bones.size();
    m_Joints.resize(m_Bones.size());
    for (std::size_t index = 0; index < m_Bones.size(); ++index) {
        const SceneObject* bone = m_Bones[index];
        // Read from right to left: mesh space to the bone's own, then to the world, then back to
        // this object's space. The identity leaves vertices at rest. The index is in range because
        // CurrentMesh has compared the counts.
        const Mat4 joint = bone != nullptr ? toLocal * bone->LocalToWorld() * m_Mesh->Data().bindPoses[index] : Mat4(1);
        moved = moved || joint != m_Joints[index];
        m_Joints[index] = joint;
    }
    return moved;
}

} // namespace Engine
