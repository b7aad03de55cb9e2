#pragma once

#include "engine/input/actions/InputAction.h"

#include <deque>

namespace Engine {

/// Actions that are switched on and off together.
class InputActionMap {
public:
    InputActionMap(std::string name, const std::vector<InputAction::Definition>& actions);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] std::deque<InputAction>& Actions() { return m_Actions; }
    [[nodiscard]] InputAction* Find(std::string_view name);
    /// Throws when there is none.
    [[nodiscard]] InputAction& Require(std::string_view name);

    /// True while any of its actions is.
    [[nodiscard]] bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string m_Name;
    std::deque<InputAction> m_Actions;
};

/// Describes the devices that one way of playing needs; it switches nothing.
struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;

    void DeclareFields(Base::Fields& fields);
};

/// Action maps read from JSON: {"name", "maps": [{"name", "actions": [...]}], "controlSchemes": [...]}, with the fields
/// of InputAction::Definition. Each set is independent of any other and starts disabled. Main thread only.
class InputActionSet final : public Base::Object {
public:
    /// The engine updates the set for as long as someone holds it. Throws for malformed text.
    [[nodiscard]] static std::shared_ptr<InputActionSet> FromJson(std::string_view text);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::vector<ControlScheme>& ControlSchemes() const { return m_Schemes; }
    /// Throws when there is none.
    [[nodiscard]] InputActionMap& RequireMap(std::string_view name);
    /// Of every map, in order.
    [[nodiscard]] std::vector<InputAction*> Actions();
    /// By name, or by the id "Map/Action"; null when there is none.
    [[nodiscard]] InputAction* FindAction(std::string_view nameOrId);

    [[nodiscard]] BindingFilter& Filter() { return m_Filter; }
    void Enable();
    void Disable();

    void Update(const Input& input);

private:
    std::string m_Name;
    std::deque<InputActionMap> m_Maps;
    std::vector<ControlScheme> m_Schemes;
    BindingFilter m_Filter;
};

} // namespace Engine
