#pragma once

#include "base/Fields.h"
#include "base/Signal.h"
#include "engine/input/actions/InputControl.h"

#include <optional>

namespace Engine {

class InputAction;

enum class ActionType {
    Value,       ///< Starts when it leaves rest, is performed at every change, the last included, and cancels at rest.
    Button,      ///< Starts and is performed when pressed; cancels when released.
    PassThrough, ///< Is performed at every change of any of its controls.
};

/// An action with any of these starts when pressed and cancels when released; they say when it is performed.
enum class Interaction { None, Press, Hold, MultiTap };

enum class ActionPhase { Started, Performed, Canceled };

/// What an action's handlers are told.
struct ActionContext {
    const InputAction& action;
    ActionPhase phase;
    glm::vec2 value;
    Interaction interaction; ///< The one that performed it, if any.
    double time;             ///< Real seconds.
    double startTime;

    [[nodiscard]] bool IsButtonPressed() const { return value.x >= 0.5F; }
};

/// Ties an action to one control or, as a composite, to buttons for the four directions.
struct InputBinding {
    std::string path;
    std::string composite; ///< Its name; empty for a plain binding.
    std::vector<std::string> up, down, left, right;
    std::vector<std::string> groups; ///< The control schemes that it belongs to.
    std::array<float, 2> scale{1, 1};

    void DeclareFields(Base::Fields& fields);

    /// A mask's path, if it has one, must be this one's, and one of its groups, if it has any.
    [[nodiscard]] bool Matches(const InputBinding& mask) const;
};

/// Which bindings are live; with neither set, all.
struct BindingFilter {
    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> devices;
};

/// Something that the visitor does, by whichever control. Its set updates it before the frame hooks.
class InputAction {
public:
    struct Definition {
        std::string name;
        ActionType type = ActionType::Button;
        std::string expectedControl;
        /// Whether a control that is not at rest when the action is enabled counts as having just changed.
        bool initialStateCheck = false;
        std::vector<Interaction> interactions;
        float holdDuration = 0.4F;
        float tapTime = 0.2F;   ///< The longest press that is a tap.
        float tapDelay = 0.75F; ///< The longest gap between two taps.
        std::vector<InputBinding> bindings;

        void DeclareFields(Base::Fields& fields);
    };

    explicit InputAction(Definition definition);

    Base::Signal<const ActionContext&> Started;
    Base::Signal<const ActionContext&> Performed;
    Base::Signal<const ActionContext&> Canceled;

    [[nodiscard]] const std::string& Name() const { return m_Definition.name; }
    [[nodiscard]] const std::vector<InputBinding>& Bindings() const { return m_Definition.bindings; }

    [[nodiscard]] bool IsEnabled() const { return m_Enabled; }
    void Enable();
    /// Cancels it if it is under way.
    void Disable();

    [[nodiscard]] glm::vec2 Value() const { return m_Value; }
    [[nodiscard]] bool IsPressed() const { return m_Pressed; }
    [[nodiscard]] bool WasPressedThisFrame() const;
    [[nodiscard]] bool WasReleasedThisFrame() const;
    [[nodiscard]] bool WasPerformedThisFrame() const;

    void Update(const Input& input, const BindingFilter& filter);

private:
    struct Source {
        InputControl control;
        glm::vec2 direction; ///< Zero unless it is part of a composite.
    };
    struct LiveBinding {
        std::vector<Source> sources;
        glm::vec2 value{};
    };

    [[nodiscard]] InputControl::Reading Read(std::size_t binding, const Input& input,
                                             const BindingFilter& filter) const;
    void Change(std::size_t binding, glm::vec2 value);
    void Press();
    void Release();
    [[nodiscard]] bool Has(Interaction interaction) const;
    void Notify(ActionPhase phase, Interaction interaction = Interaction::None);

    Definition m_Definition;
    std::vector<LiveBinding> m_Live; ///< One for each binding.
    bool m_Enabled = false;
    bool m_JustEnabled = false;
    glm::vec2 m_Value{};
    bool m_Pressed = false;
    bool m_Held = false; ///< This press has been reported as a hold.
    double m_StartTime = 0;
    std::optional<double> m_LastTapTime;
    bool m_FollowsTap = false;
    std::int64_t m_PressedFrame = -1;
    std::int64_t m_ReleasedFrame = -1;
    std::int64_t m_PerformedFrame = -1;
};

} // namespace Engine
