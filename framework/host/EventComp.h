#pragma once

#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

/// The app's door to the event bus; IEventManager has the operations.
class EventComp final : public BaseComp, public ZellFramework::IEventManager {
public:
    using IEventManager::Fire;

    [[nodiscard]] ZellFramework::EventPool& Pool() const override { return m_EventManager->Pool(); }

protected:
    void OnCreate() override;

private:
    Base::Ref<IEventManager> m_EventManager;
};

} // namespace ZellStage::Runtime
