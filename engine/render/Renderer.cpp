/*
 * Keeps a renderer's material slots, along with a parallel record of whether each material was
 * given, is a default or is the renderer's own copy. Defaults are filled in late, by
 * SharedMaterials, so a slot may be null until that has run; OwnMaterial goes through it before
 * copying. m_Materials and m_Origins must change together and keep one length. While enabled, the
 * renderer stands as a raw pointer in the stage's list, from OnEnable until OnDisable.
 */
#include "engine/render/Renderer.h"

#include "base/Format.h"
#include "engine/render/Graphics.h"

namespace Engine {

const Renderer::Materials& Renderer::SharedMaterials() {
    // The list grows to the slot count but never shrinks here: one material given for three slots
    // gains two defaults, while three given for one slot stay three.
    m_Materials.resize(std::max(m_Materials.size(), SlotCount()));
    m_Origins.resize(m_Materials.size());
    for (std::size_t slot = 0; slot < m_Materials.size(); ++slot) {
        if (!m_Materials[slot]) {
            m_Materials[slot] = DefaultMaterial(slot);
            m_Origins[slot] = Origin::Default;
        }
    }
    return m_Materials;
}

void Renderer::SetMaterials(Materials materials) {
    // A copy of its own that is handed back stays its own, so whoever holds it can go on changing it.
    std::vector<Origin> origins(materials.size(), Origin::Given);
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // This looks through the old list, so it has to come before the new one is moved in.
        const auto before = std::ranges::find(m_Materials, materials[slot]);
        if (before != m_Materials.end() && m_Origins[before - m_Materials.begin()] == Origin::Own) {
            origins[slot] = Origin::Own;
        }
    }
    m_Materials = std::move(materials);
    m_Origins = std::move(origins);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= SharedMaterials().size()) {
        throw Base::Error(Base::Format("{0} has no material slot {1}", Owner().Path(), slot));
    }
    // A default is copied too and then counts as Own, so DropDefaultMaterials no longer clears it.
    if (m_Origins[slot] != Origin::Own) {
        m_Materials[slot] = m_Materials[slot]->Copy();
        m_Origins[slot] = Origin::Own;
    }
    return m_Materials[slot];
}

const Renderer::Materials& Renderer::OwnMaterials() {
    for (std::size_t slot = 0; slot < SharedMaterials().size(); ++slot) {
        OwnMaterial(slot);
    }
    return m_Materials;
}

Bounds Renderer::WorldBounds() {
    const Mesh* mesh = CurrentMesh(nullptr);
    if (mesh == nullptr || mesh->LocalBounds().IsEmpty()) {
        return {Owner().Position(), Owner().Position()};
    }
    return mesh->LocalBounds().Transformed(MeshToWorld());
}

void Renderer::DeclareFields(Base::Fields& fields) {
    fields("sortingOrder", m_SortingOrder);
    fields("castShadows", m_CastShadows);
    fields("receiveShadows", m_ReceiveShadows);

    Materials materials = fields.IsReading() ? Materials() : MaterialsForCopy();
    fields("materials", materials);
    // Without this field the slots stay as they are.
    if (fields.Has("materials")) {
        SetMaterials(std::move(materials));
    }

    Base::Value properties;
    fields("properties", properties);
    if (!properties.IsNull()) {
        // Properties come after the materials, so they land on copies of those just read and leave
        // the shared ones alone.
        for (const auto& material : OwnMaterials()) {
            Base::Within("properties", [&] { material->SetProperties(properties, fields.Context()); });
        }
    }
}

void Renderer::OnEnable() {
    Use<Graphics>().Stage().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Use<Graphics>().Stage().renderers, this);
}

void Renderer::DropDefaultMaterials() {
    for (std::size_t slot = 0; slot < m_Materials.size(); ++slot) {
        if (m_Origins[slot] == Origin::Default) {
            // The origin stays Default, and the next SharedMaterials call fills the null slot
            // again.
            m_Materials[slot].reset();
        }
    }
}

/// A copy of this renderer must not follow later changes to materials that are this one's own.
Renderer::Materials Renderer::MaterialsForCopy() const {
    Materials materials(m_Materials.size());
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        if (m_Origins[slot] != Origin::Default) {
            // Given materials stay shared. Default slots are left null, so that the copy asks for
            // its own defaults.
            materials[slot] = m_Origins[slot] == Origin::Own ? m_Materials[slot]->Copy() : m_Materials[slot];
        }
    }
    return materials;
}

} // namespace Engine
