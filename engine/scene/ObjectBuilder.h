#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {

class AssetStore;

/// Makes objects from files and from other objects, running no hook. Private to this module.
class ObjectBuilder {
public:
    /// Copies the originals, as one group whose references to each other lead into the copy, to the end of `parent`.
    static std::vector<SceneObject*> Copy(std::span<const SceneObject* const> originals, SceneObject& parent);

    static std::shared_ptr<Template> ReadTemplate(const Base::Value& document, const std::string& rootName,
                                                  AssetStore* store);
    static std::shared_ptr<SceneAsset> ReadScene(const Base::Value& document, AssetStore* store);

private:
    /// Fields are read once every object exists, since they may name any of them.
    struct PendingFields {
        Component* component;
        const Base::Value* fields;
    };

    ObjectBuilder(Prototype& target, AssetStore* store) : m_Target(target), m_Store(store), m_Context(store) {}

    static SceneObject& CopyShape(const SceneObject& original, SceneObject& parent,
                                  SceneFieldContext::Counterparts& counterparts);
    void Build(const Base::Value& description, SceneObject& parent, const std::string& defaultName);
    void Apply(const Base::Value& description, SceneObject& object);
    void SetProperty(std::string_view key, const Base::Value& value, SceneObject& object);
    void AddComponents(const Base::Value& components, SceneObject& object);
    void ReadFields(const SceneObject& top);

    Prototype& m_Target;
    AssetStore* m_Store;
    SceneFieldContext m_Context;
    std::vector<PendingFields> m_Pending;
};

} // namespace Engine
