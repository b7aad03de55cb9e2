#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

#include <span>

namespace Engine {

/// Calls every component hook, and destroys objects. Private to this module.
///
/// A hook may do anything to the scene, so whatever is walked here is a list of handles made beforehand, and each
/// component's flags, not the caller, decide whether it is owed a hook.
class Lifecycle final : public Service {
public:
    enum class Hook { FixedStep, Frame, LateFrame };

    Lifecycle();

    /// Gives the components in and below `top` the creation, enable and disable hooks that they are owed.
    void Refresh(SceneObject& top);
    void Refresh(Component& component);

    /// Starts the components that were enabled since the last call, and lists them for frame hooks.
    void StartWaking();
    void RunHooks(Hook hook);
    void AnnounceQuit();

    void Doom(Base::Object* objectOrComponent) { m_Doomed.emplace_back(objectOrComponent); }
    /// Destroys what is doomed, and `more` in the same batch, and whatever that dooms in turn.
    void DestroyDoomed(std::span<SceneObject* const> more = {});
    void DestroyNow(Base::Object* objectOrComponent);
    void FreeRemains();

private:
    using Batch = std::vector<Base::Ref<Base::Object>>;

    static void Call(Component& component, void (Component::*hook)());
    static void Create(Component& component);
    static std::vector<Base::Ref<Component>> ComponentsBelow(SceneObject& top);

    void DestroyBatch(Batch batch);
    static bool EndComponents(const Base::Ref<Base::Object>& target, std::vector<Base::Ref<Component>>& ended);
    void Bury(Component& component);
    void Bury(SceneObject& object);

    std::vector<Base::Ref<Component>> m_Waking;
    std::vector<Base::Ref<Component>> m_Running; ///< By frame order.
    Batch m_Doomed;
    std::unique_ptr<SceneObject> m_Remains;
    std::vector<std::unique_ptr<Component>> m_RemovedComponents;
};

} // namespace Engine
