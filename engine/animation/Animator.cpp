/*
 * Turns named numbers into a pose, using each parameter's value as the time at which its curves
 * are read. SetFloat poses at once unless the animator is culled; then the pose stays marked as
 * behind, and the clock's step catches up while the component is enabled.
 */
#include "engine/animation/Animator.h"

#include "base/Format.h"
#include "engine/animation/AnimationClock.h"

#include <algorithm>

namespace Engine {

void Animator::Parameter::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("value", value);
    fields("curves", curves);
}

void Animator::DeclareFields(Base::Fields& fields) {
    fields("parameters", m_Parameters);
    fields("culling", m_Culling);
    // The binding holds the old curves; without it the next Pose ties the new ones.
    if (fields.Has("parameters")) {
        m_Binding.reset();
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(m_Parameters.begin(), m_Parameters.end(), [&](const Parameter& p) { return p.name == name; });
}

std::size_t Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].name == name) {
            return i;
        }
    }
    throw Base::Error(Base::Format("the animator of '{0}' has no parameter '{1}'", Owner().Path(), name));
}

float Animator::GetFloat(std::string_view name) const {
    return m_Parameters[IndexOf(name)].value;
}

void Animator::SetFloat(std::string_view name, float value) {
    float& stored = m_Parameters[IndexOf(name)].value;
    if (stored != value) {
        stored = value;
        // Set before CatchUp, which returns without posing when culled and leaves the mark for a
        // later frame.
        m_IsBehind = true;
        CatchUp();
    }
}

void Animator::OnCreate() {
    // Goes past the culling check, so the object starts out posed even when unseen.
    Pose();
}

void Animator::OnEnable() {
    AnimationClock::Add(this, [this](float) { CatchUp(); });
}

void Animator::OnDisable() {
    AnimationClock::Remove(this);
}

void Animator::CatchUp() {
    if (m_IsBehind && !IsCulled(m_Culling, Owner())) {
        Pose();
    }
}

void Animator::Pose() {
    if (!m_Binding) {
        std::vector<Curves> sets;
        // The sets follow the order of the parameters, so that set i reads its time from
        // m_Posed[i] below.
        for (const Parameter& parameter : m_Parameters) {
            sets.push_back(parameter.curves);
        }
        m_Binding.emplace(Owner(), sets, "animator");
    }
    m_IsBehind = false;
    m_Posed.clear();
    for (const Parameter& parameter : m_Parameters) {
        m_Posed.push_back(parameter.value);
    }
    m_Binding->Pose(m_Posed);
}

} // namespace Engine
