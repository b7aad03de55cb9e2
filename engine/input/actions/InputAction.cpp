/*
 * Turns the readings of an action's controls into Started, Performed and Canceled signals. Update
 * reads the bindings in order through Read and hands each value to Change, which settles the
 * action's value and calls Press and Release when it leaves or regains rest; Notify raises the
 * signals. m_Live runs parallel to m_Definition.bindings, so one index serves both. Handlers run
 * in the middle of an update and may disable the action, which is why m_Enabled is tested again
 * along the way.
 */
#include "engine/input/actions/InputAction.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr glm::vec2 kRest{};

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void InputBinding::DeclareFields(Base::Fields& fields) {
    fields("path", path);
    fields("composite", composite);
    fields("up", up);
    fields("down", down);
    fields("left", left);
    fields("right", right);
    fields("groups", groups);
    fields("scale", scale);
}

bool InputBinding::Matches(const InputBinding& mask) const {
    return (mask.path.empty() || mask.path == path) &&
           (mask.groups.empty() ||
            std::ranges::any_of(mask.groups, [&](const auto& group) { return Lists(groups, group); }));
}

void InputAction::Definition::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("control", expectedControl);
    fields("initialStateCheck", initialStateCheck);
    fields("interactions", interactions);
    fields("holdDuration", holdDuration);
    fields("tapTime", tapTime);
    fields("tapDelay", tapDelay);
    fields("bindings", bindings);
}

InputAction::InputAction(Definition definition) : m_Definition(std::move(definition)) {
    for (const InputBinding& binding : m_Definition.bindings) {
        std::vector<Source>& sources = m_Live.emplace_back().sources;
        const auto add = [&](const std::vector<std::string>& paths, glm::vec2 direction) {
            for (const std::string& path : paths) {
                sources.push_back({InputControl(path), direction});
            }
        };
        // A composite's own path is not read; its sources are the direction lists below. The entry
        // in m_Live is made even when no source follows, which keeps the indices aligned.
        if (binding.composite.empty()) {
            add({binding.path}, kRest);
        }
        add(binding.up, {0, 1});
        add(binding.down, {0, -1});
        add(binding.left, {-1, 0});
        add(binding.right, {1, 0});
    }
}

void InputAction::Enable() {
    // Enabling twice must not set m_JustEnabled again, or the next Update could swallow a real
    // press.
    if (!std::exchange(m_Enabled, true)) {
        m_JustEnabled = true;
    }
}

void InputAction::Disable() {
    m_Enabled = false;
    m_Value = kRest;
    for (LiveBinding& live : m_Live) {
        live.value = kRest;
    }
    // The flag is cleared before the handlers run, so a handler that calls Disable again causes no
    // second cancel. A pass-through without interactions never starts, so it gets no cancel
    // either, as in Release.
    if (std::exchange(m_Pressed, false) &&
        (m_Definition.type != ActionType::PassThrough || !m_Definition.interactions.empty())) {
        Notify(ActionPhase::Canceled);
    }
}

bool InputAction::WasPressedThisFrame() const {
    return m_PressedFrame == Time::FrameCount();
}

bool InputAction::WasReleasedThisFrame() const {
    return m_ReleasedFrame == Time::FrameCount();
}

bool InputAction::WasPerformedThisFrame() const {
    return m_PerformedFrame == Time::FrameCount();
}

InputControl::Reading InputAction::Read(std::size_t binding, const Input& input, const BindingFilter& filter) const {
    const InputBinding& definition = m_Definition.bindings[binding];
    if (filter.mask && !definition.Matches(*filter.mask)) {
        return {};
    }
    InputControl::Reading result;
    for (const Source& source : m_Live[binding].sources) {
        if (filter.devices && !Lists(*filter.devices, source.control.Device())) {
            continue;
        }
        if (source.direction == kRest) {
            result = source.control.Read(input, m_Live[binding].value);
        } else {
            result.value += source.direction * source.control.Read(input, kRest).value.x;
        }
    }
    // Up and right sum to (1, 1) and become about (0.71, 0.71); two up keys sum to (0, 2) and
    // become (0, 1). Up with down cancels to rest, which cannot be normalized.
    if (!definition.composite.empty() && result.value != kRest) {
        result.value = glm::normalize(glm::sign(result.value));
    }
    result.value *= glm::vec2(definition.scale[0], definition.scale[1]);
    return result;
}

void InputAction::Update(const Input& input, const BindingFilter& filter) {
    const bool ignoreState = std::exchange(m_JustEnabled, false) && !m_Definition.initialStateCheck;
    for (std::size_t i = 0; i < m_Live.size() && m_Enabled; ++i) {
        const InputControl::Reading reading = Read(i, input, filter);
        // What is already held at enabling is only recorded, so it counts as a change only once it
        // moves.
        if (ignoreState) {
            m_Live[i].value = reading.value;
            continue;
        }
        // A tap within one frame reads 0 and bounced: Change gets 1, then 0, so both press and
        // release are reported. At a value of 1 the order is release, then press.
        if (reading.bounced) {
            Change(i, {1 - reading.value.x, 0});
        }
        Change(i, reading.value);
    }
    // Time passing changes no reading, so the hold is checked here. With a duration of 0.4, a
    // press at 10.0 performs once, at the first Update from 10.4 on; m_Held bars a repeat until
    // the next Press.
    if (m_Pressed && !m_Held && Has(Interaction::Hold) && Time::RealNow() - m_StartTime >= m_Definition.holdDuration) {
        m_Held = true;
        Notify(ActionPhase::Performed, Interaction::Hold);
    }
}

void InputAction::Change(std::size_t binding, glm::vec2 value) {
    if (!m_Enabled || std::exchange(m_Live[binding].value, value) == value) {
        return;
    }
    // A pass-through follows whichever control moved; the others follow the one that is furthest from rest.
    const auto reach = [](const LiveBinding& live) { return glm::length(live.value); };
    const glm::vec2 strongest = std::ranges::max_element(m_Live, {}, reach)->value;
    const glm::vec2 previous = std::exchange(m_Value, m_Definition.type == ActionType::PassThrough ? value : strongest);
    const bool wasPressed = std::exchange(m_Pressed, strongest != kRest);
    // Copied because a handler called below may disable the action, which clears m_Pressed and
    // raises Canceled itself. Testing the field at the end would then call Release and cancel a
    // second time.
    const bool isPressed = m_Pressed;

    if (isPressed && !wasPressed) {
        Press();
    }
    const bool reportsChanges = m_Definition.type != ActionType::Button && m_Definition.interactions.empty();
    if (reportsChanges && (m_Value != previous || m_Definition.type == ActionType::PassThrough)) {
        Notify(ActionPhase::Performed);
    }
    if (wasPressed && !isPressed) {
        Release();
    }
}

void InputAction::Press() {
    m_PressedFrame = Time::FrameCount();
    m_StartTime = Time::RealNow();
    m_Held = false;
    // With a delay of 0.75, a tap that ended at 2.0 is followed by a press at 2.5 but not by one
    // at 3.0.
    m_FollowsTap = m_LastTapTime && m_StartTime - *m_LastTapTime <= m_Definition.tapDelay;
    const bool isPlain = m_Definition.interactions.empty();
    if (isPlain && m_Definition.type == ActionType::PassThrough) {
        return;
    }
    Notify(ActionPhase::Started);
    if (Has(Interaction::Press) || (isPlain && m_Definition.type == ActionType::Button)) {
        Notify(ActionPhase::Performed, isPlain ? Interaction::None : Interaction::Press);
    }
}

void InputAction::Release() {
    m_ReleasedFrame = Time::FrameCount();
    const bool isTap = Time::RealNow() - m_StartTime <= m_Definition.tapTime;
    // A tap that completes a pair is not remembered, so of three quick taps the third begins a new
    // pair. A press longer than tapTime forgets the earlier tap too.
    m_LastTapTime = isTap && !m_FollowsTap ? std::optional(Time::RealNow()) : std::nullopt;
    if (isTap && m_FollowsTap && Has(Interaction::MultiTap)) {
        Notify(ActionPhase::Performed, Interaction::MultiTap);
    }
    if (m_Definition.type != ActionType::PassThrough || !m_Definition.interactions.empty()) {
        Notify(ActionPhase::Canceled);
    }
}

bool InputAction::Has(Interaction interaction) const {
    return std::ranges::find(m_Definition.interactions, interaction) != m_Definition.interactions.end();
}

void InputAction::Notify(ActionPhase phase, Interaction interaction) {
    if (phase == ActionPhase::Performed) {
        m_PerformedFrame = Time::FrameCount();
    }
    const auto& signal = phase == ActionPhase::Started     ? Started
                         : phase == ActionPhase::Performed ? Performed
                                                           : Canceled;
    Log::Guard([&] { signal.Raise({*this, phase, m_Value, interaction, Time::RealNow(), m_StartTime}); });
}

} // namespace Engine
