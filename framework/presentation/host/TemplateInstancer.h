#pragma once

#include "base/UserData.h"
#include "engine/scene/Component.h"

namespace ZellStage::Runtime {

class ResourceComp;

/// What the default helpers do with the assets that the managers load. It keeps the resource component that it finds,
/// because assets are still given back after the registry has been emptied.
class TemplateInstancer {
public:
    /// Logs the text when there is none.
    void FindResourceComp(std::string_view textIfNone);

    /// Throws unless the asset is a template.
    [[nodiscard]] static Engine::SceneObject* Instantiate(const Base::UserData& asset, Engine::SceneObject& parent);

    /// Unloads the one and destroys the other. Either may be none.
    void Release(const Base::UserData& asset, const Base::UserData& instance = {}) const;

private:
    Base::Ref<ResourceComp> m_ResourceComp;
};

} // namespace ZellStage::Runtime
