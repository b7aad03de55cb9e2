/*
 * Gives components the hooks that their flags say they are owed, and takes doomed objects apart in
 * stages. Refresh queues what becomes awake in m_Waking, StartWaking moves it into m_Running and
 * starts it, and RunHooks walks that list. Destruction goes through DestroyBatch, which runs the
 * end hooks first, and then Bury, which expires the targets and parks their memory. FreeRemains
 * releases that memory later, so a component that destroys itself in a hook still exists when the
 * hook returns.
 */
#include "engine/scene/Lifecycle.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {

Lifecycle::Lifecycle() : m_Remains(SceneObject::MakeHolder(nullptr)) {}

// An exception from a hook is logged and goes no further, so the caller's loop carries on. The
// flags are set before the call, so a hook that threw is not tried again.
void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error(Base::Format("{0} ({1} on '{2}')", error, component.GetType().Name(), component.Owner().Path()));
    }
}

std::vector<Base::Ref<Component>> Lifecycle::ComponentsBelow(SceneObject& top) {
    // The raw pointers become handles before any hook runs, so that a component destroyed by an
    // earlier hook can be recognised and passed over.
    const std::vector<Component*> components = top.FindAllInChildren<Component>(Search::IncludeInactive);
    return {components.begin(), components.end()};
}

void Lifecycle::Create(Component& component) {
    if (!component.m_Created && !component.m_Ended && component.Owner().GetScene() != nullptr) {
        // Set before the hook, so that a Refresh from inside OnCreate does not call it a second
        // time.
        component.m_Created = true;
        Call(component, &Component::OnCreate);
    }
}

void Lifecycle::Refresh(SceneObject& top) {
    const auto components = ComponentsBelow(top);
    // Two passes, so that every component in the list has had OnCreate before the first OnEnable
    // runs and may look for its neighbours.
    for (const auto& component : components) {
        if (component) {
            Create(*component);
        }
    }
    for (const auto& component : components) {
        if (component) {
            Refresh(*component);
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // An inactive object stops the routines of its components; a component that is merely disabled
    // keeps them.
    if (!component.Owner().IsActive()) {
        component.StopAllRoutines();
    }
    // m_Awake is the state last announced. Switching a component off and on again between two
    // calls leaves both sides equal, and no hook is called.
    if (component.m_Awake == component.IsActiveAndEnabled()) {
        return;
    }
    // The flag flips and the component is queued before the hook, so a nested Refresh compares
    // against the new state and does not repeat the hook.
    component.m_Awake = !component.m_Awake;
    if (component.m_Awake) {
        m_Waking.emplace_back(&component);
    }
    Call(component, component.m_Awake ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartWaking() {
    // NOLINTNEXTLINE(modernize-loop-convert): a start hook may wake more
    for (std::size_t i = 0; i < m_Waking.size(); ++i) {
        // Copied out of the list, because OnStart may append to m_Waking and move its storage.
        Component* component = m_Waking[i];
        // Destroyed or disabled again since it was queued. Enabling it later queues it anew.
        if (component == nullptr || !component->m_Awake) {
            continue;
        }
        // Still true for a component that went to sleep and woke before RunHooks dropped it, which
        // keeps it from being listed twice.
        if (!std::exchange(component->m_Listed, true)) {
            // Searches from the back for the last entry whose order is not greater, and base() is
            // the place just after it. With orders 0, 0, 5, a new 0 goes in at index 2, behind its
            // equals; if nothing matches, it goes to the front.
            const auto place = std::find_if(m_Running.rbegin(), m_Running.rend(), [&](const Component* other) {
                return other != nullptr && other->FrameOrder() <= component->FrameOrder();
            });
            m_Running.emplace(place.base(), component);
        }
        // OnStart comes once in a component's life, however often it is enabled.
        if (!std::exchange(component->m_Started, true)) {
            Call(*component, &Component::OnStart);
        }
    }
    m_Waking.clear();
}

void Lifecycle::RunHooks(Hook hook) {
    // Indexed by Hook, so the order must match that enum.
    constexpr void (Component::* kHooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    // The loop holds iterators into m_Running, so StartWaking, which inserts there, must not be
    // called from these hooks.
    for (auto& entry : m_Running) {
        Component* component = entry;
        if (component != nullptr && component->m_Awake) {
            Call(*component, kHooks[static_cast<int>(hook)]);
        } else if (component != nullptr) {
            // A sleeping component leaves the list here and not when it is disabled, so a hook can
            // disable others without disturbing the walk.
            component->m_Listed = false;
            entry = nullptr;
        }
    }
    std::erase(m_Running, nullptr);
}

void Lifecycle::AnnounceQuit() {
    const auto all = Scenes::FindComponents<Component>(Search::IncludeInactive);
    for (Component* component : all) { // No memory goes before the end of the frame.
        // Tested just before the call, as an earlier quit hook may have ended this component.
        if (component->m_Created && !component->m_Ended) {
            Call(*component, &Component::OnApplicationQuit);
        }
    }
}

void Lifecycle::DestroyDoomed(std::span<SceneObject* const> more) {
    m_Doomed.insert(m_Doomed.end(), more.begin(), more.end());
    // The list is emptied before its batch is destroyed, so what the hooks doom collects in a
    // fresh list and makes the next round.
    while (!m_Doomed.empty()) {
        DestroyBatch(std::exchange(m_Doomed, {}));
    }
}

void Lifecycle::DestroyNow(Base::Object* objectOrComponent) {
    DestroyBatch({objectOrComponent});
}

void Lifecycle::DestroyBatch(Batch batch) {
    // An object that an outer call is destroying is left to that call.
    std::erase_if(batch, [](Base::Object* target) {
        // The exchange also drops the second mention of an object within one batch. Components and
        // null pass through: m_Ended guards the former, and EndComponents skips the latter.
        auto* object = dynamic_cast<SceneObject*>(target);
        return object != nullptr && std::exchange(object->m_Dying, true);
    });

    // All hooks first, so that each finds the rest still usable; again while they add components or children.
    std::vector<Base::Ref<Component>> ended;
    for (bool again = true; again;) {
        again = false;
        for (const auto& target : batch) {
            // EndComponents stands on the left of the or, since short-circuiting would otherwise
            // skip the remaining targets once one had ended something.
            again = EndComponents(target, ended) || again;
        }
    }

    for (Base::Object* target : batch) {
        // A target below another one in the batch has expired with it by now and is not buried
        // twice.
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            Bury(*object);
        }
    }
    // Left over: components destroyed on their own, and those whose object a hook moved out of harm's way too late.
    for (Component* component : ended) {
        if (component != nullptr) {
            Bury(*component);
        }
    }
}

/// False when every component of the target had ended before.
bool Lifecycle::EndComponents(const Base::Ref<Base::Object>& target, std::vector<Base::Ref<Component>>& ended) {
    auto* object = dynamic_cast<SceneObject*>(target.Get());
    // A component target makes a list of one. A null target makes a list holding null, which the
    // loop skips.
    const auto components = object != nullptr
                                ? ComponentsBelow(*object)
                                : std::vector<Base::Ref<Component>>{dynamic_cast<Component*>(target.Get())};
    const std::size_t before = ended.size();
    for (Component* component : components) {
        // The second test is for a component whose object an earlier hook has moved out from under
        // the target: it lives on.
        if (component == nullptr || component->m_Ended ||
            (object != nullptr && !component->Owner().IsInside(*object))) {
            continue;
        }
        // Set before the hooks, so that neither a nested destruction nor the next pass ends it
        // again.
        component->m_Ended = true;
        ended.emplace_back(component);
        component->StopAllRoutines();
        // Hooks come in pairs: OnDisable goes to what was awake, OnDestroy to what had OnCreate. A
        // created component on an inactive object gets just the second.
        if (std::exchange(component->m_Awake, false)) {
            Call(*component, &Component::OnDisable);
        }
        if (component->m_Created) {
            Call(*component, &Component::OnDestroy);
        }
    }
    return ended.size() > before;
}

void Lifecycle::Bury(Component& component) {
    auto& siblings = component.Owner().m_Components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // The pointer moves out before its slot is erased, as erasing it first would free the
    // component at once. The component must still be in its owner's list.
    m_RemovedComponents.push_back(std::move(*place));
    siblings.erase(place);
    component.Owner().MarkChanged();
    component.Expire();
}

void Lifecycle::Bury(SceneObject& object) {
    object.Walk(Search::IncludeInactive, [](SceneObject& each) {
        for (const auto& component : each.m_Components) {
            component->Expire();
        }
        each.m_Dying = true;
        each.Expire();
    });
    const bool isHolder = object.m_Parent == nullptr; // Its scene owns it.
    // Both branches give a vector separate from the object's own child list, so moving the
    // children away does not upset the loop. For a holder its children go and it stays.
    for (SceneObject* top : isHolder ? object.Children() : std::vector{&object}) {
        top->MoveUnder(*m_Remains);
    }
}

void Lifecycle::FreeRemains() {
    // Taken out first: a destructor may destroy something else.
    while (!m_RemovedComponents.empty() || m_Remains->ChildCount() > 0) {
        // The old contents are freed at the end of each round, components before objects. What
        // their destructors bury meanwhile lands in the emptied lists and is taken by the next
        // round.
        const auto objects = std::exchange(m_Remains->m_Children, {});
        const auto components = std::exchange(m_RemovedComponents, {});
    }
}

// Merely queues the component; its hooks run at the next DestroyDoomed. Without a Lifecycle
// service nothing happens.
void Destroy(Component* component) {
    if (auto* lifecycle = FindService<Lifecycle>(); lifecycle != nullptr && component != nullptr) {
        lifecycle->Doom(component);
    }
}

void Destroy(SceneObject* object) {
    if (auto* lifecycle = FindService<Lifecycle>(); lifecycle != nullptr && object != nullptr) {
        lifecycle->Doom(object);
    }
}

// The hooks run before this returns, but the memory still waits for FreeRemains.
void DestroyImmediate(Component* component) {
    if (auto* lifecycle = FindService<Lifecycle>()) {
        lifecycle->DestroyNow(component);
    }
}

void DestroyImmediate(SceneObject* object) {
    if (auto* lifecycle = FindService<Lifecycle>()) {
        lifecycle->DestroyNow(object);
    }
}

} // namespace Engine
