#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Objects that are in no scene and exist to be copied. They and their components get no hooks.
/// docs/scenes.md describes the files.
class Prototype : public Asset {
public:
    Prototype();
    ~Prototype() override;

    /// The hidden parent of its top objects.
    [[nodiscard]] SceneObject& Holder() const { return *m_Holder; }

    /// Keeps a template that this one nests, so that others who nest it share one import.
    void KeepSource(std::shared_ptr<Asset> source) { m_Sources.push_back(std::move(source)); }

private:
    std::unique_ptr<SceneObject> m_Holder;
    std::vector<std::shared_ptr<Asset>> m_Sources;
};

/// One object with all below it: a .template file, or an imported model. An importer fills Root() like any object.
class Template : public Prototype {
public:
    explicit Template(std::string rootName);

    [[nodiscard]] SceneObject& Root() const { return *Holder().Child(0); }
};

/// A .scene file.
class SceneAsset final : public Prototype {};

/// A copy with the template's own name and local pose: the last child of `parent`, or a root of the active scene.
/// Its creation hooks have run when this returns.
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

} // namespace Engine
