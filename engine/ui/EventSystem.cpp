/*
 * Passes questions about the pointer and the selection on to the EventRouter and the
 * CanvasService. The instances just count themselves in and out with the router, and Reaches
 * reports nothing while that count is zero.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/canvas/CanvasService.h"
#include "engine/ui/events/EventRouter.h"

namespace Engine::UI {

int EventSystem::ActiveCount() {
    return Use<EventRouter>().Systems();
}

SceneObject* EventSystem::HitTest(Vec2 screen) {
    auto* canvases = FindService<CanvasService>();
    return canvases != nullptr ? canvases->HitTest(screen) : nullptr;
}

bool EventSystem::Reaches(Vec2 screen, const SceneObject& object) {
    const SceneObject* hit = ActiveCount() > 0 ? HitTest(screen) : nullptr;
    if (hit == nullptr || !hit->IsInside(object)) {
        return false;
    }
    // The nearest control decides: a label on a button that does not respond is not reached, even
    // when the button lies inside a working one.
    const auto* control = hit->FindInParents<Selectable>();
    return control == nullptr || control->Responds();
}

bool EventSystem::IsPointerOverUI() {
    return Use<EventRouter>().IsPointerOverUI();
}

SceneObject* EventSystem::Selected() {
    return Use<EventRouter>().Selected();
}

void EventSystem::Select(SceneObject* object) {
    Use<EventRouter>().Select(object);
}

void EventSystem::OnEnable() {
    Use<EventRouter>().CountSystem(1);
}

void EventSystem::OnDisable() {
    Use<EventRouter>().CountSystem(-1);
}

} // namespace Engine::UI
