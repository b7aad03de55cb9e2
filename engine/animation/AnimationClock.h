#pragma once

#include "base/Signal.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Steps whatever animates, once a frame, between the routines and the late hooks.
class AnimationClock final : public Service {
public:
    /// `step` gets the frame's length in game time. An exception that leaves it is logged. It is dropped with its
    /// owner.
    static void Add(const Base::Object* owner, const Base::Delegate<void(float)>& step);
    /// Drops every step of that owner. Safe inside one, and after the run is over.
    static void Remove(const Base::Object* owner);

    void OnPhase(Phase phase) override;

private:
    Base::Signal<float> m_Steps;
};

} // namespace Engine
