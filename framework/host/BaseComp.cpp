/*
 * Ties a component's life to the registry: creation registers it, start marks it ready and has the
 * registry count again.
 */
#include "framework/host/BaseComp.h"

#include "framework/host/EventComp.h"
#include "framework/host/RunTimeFacade.h"

namespace ZellStage::Runtime {

void BaseComp::OnCreate() {
    RunTimeFacade::RegisterComp(this);
}

void BaseComp::OnStart() {
    // Must precede CompReady, which reads this flag.
    m_IsReady = true;
    RunTimeFacade::CompReady();
}

ZellFramework::IEventManager* BaseComp::Events() {
    // Only a successful lookup is kept; a failed one is tried again on the next call.
    if (!m_Events) {
        m_Events = RunTimeFacade::GetComp<EventComp>();
    }
    return m_Events;
}

} // namespace ZellStage::Runtime
