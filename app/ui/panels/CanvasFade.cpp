/*
 * Fades by adding, each frame, a share of the distance measured at the start.
 */
#include "app/ui/panels/CanvasFade.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace GM {

Engine::Routine FadeCanvasGroup(Engine::UI::CanvasGroup& group, float alpha, float seconds) {
    const float distance = alpha - group.Alpha();
    for (float elapsed = 0; elapsed < seconds;) {
        const float step = Engine::Time::Scale() > 0 ? Engine::Time::Delta() : Engine::Time::RealDelta();
        elapsed += step;
        // From 0 to 1 over 0.5 seconds, a frame of 0.1 adds 0.2.
        group.SetAlpha(group.Alpha() + distance * step / seconds);
        co_await Engine::EndOfFrame();
    }
    group.SetAlpha(alpha);
}

} // namespace GM
