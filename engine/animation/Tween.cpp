/*
 * Start hands a Run to the AnimationClock, whose callback steps it until End removes it again. The
 * Tween keeps only a weak reference, so dropping it changes nothing and Kill and IsRunning cope
 * with a run that is gone.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimationClock.h"

namespace Engine {

struct Tween::Run final : Base::Object {
    Settings settings;
    Base::Delegate<void(float)> apply;
    double elapsed = 0;

    void Step(float seconds) {
        elapsed += seconds;
        // No duration counts as having arrived. Otherwise, from 0 to 10 in 2 seconds with
        // Easing::Out, 0.5 seconds give share 0.25, eased to 0.4375, which applies 4.375.
        const double share =
            settings.seconds > 0 ? WrapTime(settings.wrap, elapsed, settings.seconds) / settings.seconds : 1;
        apply(settings.from + (settings.to - settings.from) * Ease(settings.easing, static_cast<float>(share)));
        // Tested after the call, since `apply` may have killed the tween itself. Loop and PingPong
        // end in no other way than through an empty `apply`.
        if (!apply || (settings.wrap == Wrap::Once && share >= 1)) {
            End();
        }
    }

    void End() {
        // Comes first, because removing the callback may destroy this run.
        apply = nullptr;
        AnimationClock::Remove(this);
    }
};

Tween Tween::Start(const Settings& settings, const Base::Delegate<void(float)>& apply) {
    const auto run = std::make_shared<Run>();
    run->settings = settings;
    run->apply = apply;
    AnimationClock::Add(run.get(), [run](float seconds) { run->Step(seconds); }); // The clock is its only owner.
    Tween handle;
    handle.m_Run = run;
    return handle;
}

bool Tween::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->apply;
}

void Tween::Kill() const {
    if (const auto run = m_Run.lock()) {
        run->End();
    }
}

} // namespace Engine
