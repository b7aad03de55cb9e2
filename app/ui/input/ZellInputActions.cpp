/*
 * Wraps an input action set built from JSON and exposes its four maps. Listeners can be attached a
 * whole map at a time through SetCallbacks, which hands an ordered list of methods to Listen.
 * Searches by binding and the cleanup in Dispose go through Actions(), while a search by name or
 * id is left to the set itself.
 */
#include "app/ui/input/ZellInputActions.h"

#include "base/Format.h"

namespace GM {

// The maps are taken from m_Asset, so it must be declared before them: members are initialised in
// declaration order, whatever the order here.
ZellInputActions::ZellInputActions()
    : m_Asset(Engine::InputActionSet::FromJson(Data())),
      m_Player(m_Asset->RequireMap("Player")),
      m_UI(m_Asset->RequireMap("UI")),
      m_Test(m_Asset->RequireMap("Test")),
      m_Touch(m_Asset->RequireMap("Touch")) {}

// Pairs methods with actions by position, not by name: operation i goes to action i of the map.
// Each SetCallbacks list must therefore keep the order of the actions in the JSON.
template <class Listener>
void ZellInputActions::MapActions::Listen(Listener* listener,
                                          std::initializer_list<void (Listener::*)(Context)> operations) {
    m_Callbacks.resize(operations.size());
    for (std::size_t i = 0; i < operations.size(); ++i) {
        Engine::InputAction& action = m_Map.Actions().at(i);
        // The old callback is kept just long enough to remove it from all three signals, so a
        // second call replaces the listener instead of adding another. A null listener leaves the
        // slot empty and so detaches the old one.
        const auto previous = std::exchange(m_Callbacks[i], nullptr);
        if (listener != nullptr) {
            m_Callbacks[i] = {listener, operations.begin()[i]};
        }
        for (auto* signal : {&action.Started, &action.Performed, &action.Canceled}) {
            signal->Remove(previous);
            signal->Add(m_Callbacks[i]);
        }
    }
}

void ZellInputActions::PlayerActions::SetCallbacks(IPlayerActions* listener) {
    using I = IPlayerActions;
    Listen(listener, {&I::OnMove, &I::OnLook, &I::OnFire, &I::OnJump, &I::OnSprint, &I::OnLeftClick, &I::OnMiddleClick,
                      &I::OnRightClick, &I::OnZoomInOut});
}

void ZellInputActions::UIActions::SetCallbacks(IUIActions* listener) {
    using I = IUIActions;
    Listen(listener,
           {&I::OnNavigate, &I::OnSubmit, &I::OnCancel, &I::OnPoint, &I::OnClick, &I::OnScrollWheel, &I::OnMiddleClick,
            &I::OnRightClick, &I::OnTrackedDevicePosition, &I::OnTrackedDeviceOrientation});
}

void ZellInputActions::TestActions::SetCallbacks(ITestActions* listener) {
    Listen(listener, {&ITestActions::OnTap});
}

void ZellInputActions::TouchActions::SetCallbacks(ITouchActions* listener) {
    using I = ITouchActions;
    Listen(listener, {&I::OnPrimaryPosition, &I::OnPrimaryContact, &I::OnPrimaryFingerPosition,
                      &I::OnSecondaryFingerPosition, &I::OnSecondaryTouchContact});
}

void ZellInputActions::Dispose() const {
    Disable();
    // Clears every handler on these signals, including those added directly and not through
    // SetCallbacks.
    for (Engine::InputAction* action : Actions()) {
        action->Started.Clear();
        action->Performed.Clear();
        action->Canceled.Clear();
    }
}

bool ZellInputActions::Contains(const Engine::InputAction& action) const {
    // Compares addresses, so an action of the same name from another instance does not count.
    return std::ranges::count(Actions(), &action) > 0;
}

Engine::InputAction* ZellInputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    Engine::InputAction* action = m_Asset->FindAction(actionNameOrId);
    if (action == nullptr && throwIfNotFound) {
        throw Base::Error(Base::Format("There is no input action '{0}'.", actionNameOrId));
    }
    return action;
}

std::vector<Engine::InputBinding> ZellInputActions::Bindings() const {
    std::vector<Engine::InputBinding> bindings;
    for (const Engine::InputAction* action : Actions()) {
        std::ranges::copy(action->Bindings(), std::back_inserter(bindings));
    }
    return bindings;
}

// The index counts within the found action's own bindings, not within the joined list from
// Bindings(). If the first action has three bindings and none match, a match on the second
// action's first binding returns 0, not 3. The first matching action wins, and `action` is written
// in both outcomes.
int ZellInputActions::FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const {
    for (Engine::InputAction* candidate : Actions()) {
        const auto& bindings = candidate->Bindings();
        const auto found =
            std::ranges::find_if(bindings, [&](const auto& binding) { return binding.Matches(bindingMask); });
        if (found != bindings.end()) {
            action = candidate;
            return static_cast<int>(found - bindings.begin());
        }
    }
    action = nullptr;
    return -1;
}

const Engine::ControlScheme& ZellInputActions::Scheme(std::string_view name) const {
    const auto& schemes = ControlSchemes();
    // For an unknown name the search ends at end(), so the index equals the size and at() throws.
    return schemes.at(std::ranges::find(schemes, name, &Engine::ControlScheme::name) - schemes.begin());
}

} // namespace GM
