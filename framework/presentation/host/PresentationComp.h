#pragma once

#include "framework/host/BaseComp.h"

#include <algorithm>

namespace ZellFramework {
class IResourceManager;
}

namespace ZellStage::Runtime {

/// What the UI, entity, sound and scene components share.
class PresentationComp : public BaseComp {
public:
    static constexpr int DefaultPriority = 0;

protected:
    /// The resource manager, or what stands in for it in editor-resource mode. Null, after logging one of the texts,
    /// when the first scene has no FacadeComp or no EventComp.
    [[nodiscard]] static ZellFramework::IResourceManager* ResourceManagerInUse(std::string_view textIfNoFacade,
                                                                               std::string_view textIfNoEvents);

    /// A manager's results as the components that they are.
    template <class Component, class Interface>
    [[nodiscard]] static std::vector<Component*> AsComponents(const std::vector<Interface*>& results) {
        std::vector<Component*> components(results.size());
        std::ranges::transform(results, components.begin(),
                               [](Interface* result) { return dynamic_cast<Component*>(result); });
        return components;
    }
};

} // namespace ZellStage::Runtime
