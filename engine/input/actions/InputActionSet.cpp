/*
 * Builds sets of action maps from JSON and drives them at each Actions phase. FromJson turns the
 * text into definitions, builds the maps and registers the set with ActionUpdater, which updates
 * the sets that are still alive; each set then passes its filter to its actions. The updater holds
 * weak references only, so it keeps no set alive between phases. Maps and actions live in deques,
 * so pointers to them outlast later additions at the end.
 */
#include "engine/input/actions/InputActionSet.h"

#include "base/Format.h"
#include "engine/scene/Json.h"

namespace Engine {
namespace {

struct MapDefinition {
    std::string name;
    std::vector<InputAction::Definition> actions;

    void DeclareFields(Base::Fields& fields) {
        fields("name", name);
        fields("actions", actions);
    }
};

struct SetDefinition {
    std::string name;
    std::vector<MapDefinition> maps;
    std::vector<ControlScheme> controlSchemes;

    void DeclareFields(Base::Fields& fields) {
        fields("name", name);
        fields("maps", maps);
        fields("controlSchemes", controlSchemes);
    }
};

struct ActionUpdater final : Service {
    void OnPhase(Phase phase) override {
        if (phase != Phase::Actions) {
            return;
        }
        std::erase_if(sets, [](const auto& set) { return set.expired(); });
        // NOLINTNEXTLINE(modernize-loop-convert): a handler may make or drop a set
        for (std::size_t i = 0; i < sets.size(); ++i) {
            // The lock keeps the set alive through its Update even if a handler drops the last
            // other reference. Indexing survives the growth of the vector, and as the size is read
            // anew, a set made by a handler is updated in this same pass.
            if (const auto set = sets[i].lock()) {
                set->Update(input);
            }
        }
    }

    const Input& input = Input::Get();
    std::vector<std::weak_ptr<InputActionSet>> sets;
};

} // namespace

InputActionMap::InputActionMap(std::string name, const std::vector<InputAction::Definition>& actions)
    : m_Name(std::move(name)) {
    for (const InputAction::Definition& action : actions) {
        m_Actions.emplace_back(action);
    }
}

InputAction* InputActionMap::Find(std::string_view name) {
    const auto found = std::ranges::find(m_Actions, name, &InputAction::Name);
    return found != m_Actions.end() ? &*found : nullptr;
}

InputAction& InputActionMap::Require(std::string_view name) {
    InputAction* action = Find(name);
    if (action == nullptr) {
        throw Base::Error(Base::Format("The action map '{0}' has no action '{1}'.", m_Name, name));
    }
    return *action;
}

bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(m_Actions, &InputAction::IsEnabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(m_Actions, &InputAction::Enable);
}

// Actions under way raise Canceled one by one, so a handler can run while later actions of the map
// are still enabled.
void InputActionMap::Disable() {
    std::ranges::for_each(m_Actions, &InputAction::Disable);
}

void ControlScheme::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("bindingGroup", bindingGroup);
    fields("devices", devices);
}

std::shared_ptr<InputActionSet> InputActionSet::FromJson(std::string_view text) {
    const auto definition = Base::FromValue<SetDefinition>(Json::Parse(text), Base::FieldContext::Mode::Strict);
    auto set = std::make_shared<InputActionSet>();
    set->m_Name = definition.name;
    set->m_Schemes = definition.controlSchemes;
    for (const MapDefinition& map : definition.maps) {
        set->m_Maps.emplace_back(map.name, map.actions);
    }
    // Registered last, so an exception while the text is converted or the maps are built leaves
    // nothing behind in the updater.
    Use<ActionUpdater>().sets.push_back(set);
    return set;
}

InputActionMap& InputActionSet::RequireMap(std::string_view name) {
    const auto found = std::ranges::find(m_Maps, name, &InputActionMap::Name);
    if (found == m_Maps.end()) {
        throw Base::Error(Base::Format("The action set '{0}' has no map '{1}'.", m_Name, name));
    }
    return *found;
}

std::vector<InputAction*> InputActionSet::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : m_Maps) {
        for (InputAction& action : map.Actions()) {
            actions.push_back(&action);
        }
    }
    return actions;
}

InputAction* InputActionSet::FindAction(std::string_view nameOrId) {
    const std::size_t slash = nameOrId.find('/');
    for (InputActionMap& map : m_Maps) {
        const bool mayHoldIt = slash == std::string_view::npos || nameOrId.substr(0, slash) == map.Name();
        // Without a slash, npos + 1 wraps to 0 and the whole text is looked up in each map, the
        // first match winning. "Player/Jump" has its slash at 6, so only maps named "Player" are
        // asked, for "Jump".
        if (InputAction* action = mayHoldIt ? map.Find(nameOrId.substr(slash + 1)) : nullptr) {
            return action;
        }
    }
    return nullptr;
}

void InputActionSet::Enable() {
    std::ranges::for_each(m_Maps, &InputActionMap::Enable);
}

void InputActionSet::Disable() {
    std::ranges::for_each(m_Maps, &InputActionMap::Disable);
}

void InputActionSet::Update(const Input& input) {
    for (InputActionMap& map : m_Maps) {
        for (InputAction& action : map.Actions()) {
            action.Update(input, m_Filter);
        }
    }
}

} // namespace Engine
