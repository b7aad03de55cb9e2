#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A .glb file: a template of its nodes, whose meshes and materials can also be named one by one.
/// docs/rendering.md gives the conventions.
class Model final : public Template {
public:
    using Template::Template;

    /// Throws for a file that is damaged or that refers to anything outside itself.
    [[nodiscard]] static std::shared_ptr<Model> Import(ImportSource& source);

    /// "Name" is a mesh, by its own name or that of a node that shows it; "materials/Name" is a material.
    [[nodiscard]] Asset* FindPart(std::string_view name, Base::Type type) override;

private:
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> m_Parts;
};

} // namespace Engine
