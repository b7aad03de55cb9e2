/*
 * Watches the back key each frame and shuts the app down on a second press in time. A single
 * instance lives on an object in the first scene, and the static methods reach it through one
 * shared reference. OnFrame passes a key press to SimulatePress, which holds the timing.
 */
#include "app/shell/services/EscapeKeyListener.h"

#include "app/shell/services/GameFacade.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Toast.h"

namespace GM {
namespace {

Base::Ref<EscapeKeyListener> instance;

} // namespace

EscapeKeyListener& EscapeKeyListener::Instance() {
    if (!instance) {
        // The active scene may be an experience's, which would take the listener with it when it goes.
        Engine::SceneObject* firstScene = Engine::Scenes::Count() > 0 ? &Engine::Scenes::At(0)->Holder() : nullptr;
        // Add has to run OnCreate, which sets the instance that is dereferenced below.
        Engine::SceneObject::Create("_EscapeKeyListener", firstScene)->Add<EscapeKeyListener>();
    }
    return *instance;
}

bool EscapeKeyListener::IsListening() {
    return instance && instance->m_IsListening;
}

void EscapeKeyListener::SetListening(bool listening) {
    // IsListening creates nothing, so switching off a listener that does not exist ends here.
    if (listening != IsListening()) {
        Instance().m_IsListening = listening;
        Instance().m_FirstPressTime.reset();
    }
}

void EscapeKeyListener::SimulatePress() {
    const double now = Engine::Time::Now();
    // After a press at 10.0, one at 12.0 still quits; one at 12.5 counts as a new first press.
    if (m_FirstPressTime && now - *m_FirstPressTime <= kWindowSeconds) {
        GameFacade::Shutdown(TypeShutdown::Quit);
    } else {
        m_FirstPressTime = now;
        Engine::Toast::Show("再按一次退出程序");
    }
}

void EscapeKeyListener::OnCreate() {
    if (instance) {
        Engine::Destroy(&Owner());
    } else {
        instance = this;
    }
}

void EscapeKeyListener::OnFrame() {
    if (m_IsListening && Engine::Input::Get().KeyDown(Engine::Key::Escape)) {
        SimulatePress();
    }
}

} // namespace GM
