#pragma once

#include "base/Delegate.h"
#include "engine/animation/Easing.h"

#include <memory>

namespace Engine {

/// A number on its way from one value to another, in game time:
///
///     m_Pulse = Tween::Start({.from = 1, .to = 0, .wrap = Tween::kYoyo}, {group, &CanvasGroup::SetAlpha});
///     m_Pulse.Kill();
///
/// This is only a handle: it may be empty, and dropping it stops nothing.
class Tween {
public:
    /// There and back, without end.
    static constexpr Wrap kYoyo = Wrap::PingPong;

    struct Settings {
        float from = 0;
        float to = 1;
        float seconds = 1;
        Easing easing = Easing::Out;
        Wrap wrap = Wrap::Once;
    };

    /// Calls `apply` once a frame until the tween ends, is killed, or the owner of `apply` is gone.
    static Tween Start(const Settings& settings, const Base::Delegate<void(float)>& apply);

    [[nodiscard]] bool IsRunning() const;

    /// Leaves the value where it is. Harmless when it has ended.
    void Kill() const;

private:
    struct Run;
    std::weak_ptr<Run> m_Run;
};

} // namespace Engine
