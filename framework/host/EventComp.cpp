/*
 * Registers the component, then fetches the event manager that Pool, and through it every event
 * operation, relies on.
 */
#include "framework/host/EventComp.h"

#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"

namespace ZellStage::Runtime {

void EventComp::OnCreate() {
    BaseComp::OnCreate();
    m_EventManager = ZellFramework::ZellFacade::GetManager<IEventManager>();
    ZellFramework::Require(m_EventManager, "无法获取事件管理器");
}

} // namespace ZellStage::Runtime
