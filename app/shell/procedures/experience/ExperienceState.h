#pragma once

#include "app/shell/procedures/experience/PanelRequests.h"
#include "app/shell/services/GameFacade.h"
#include "framework/core/fsm/Fsm.h"
#include "framework/host/EventComp.h"

namespace GM {

/// A state of an experience's machine. Its event handlers and the panels that it is waiting for end when it is left,
/// so an override of OnLeave calls this one first.
template <class Procedure>
class ExperienceState : public ZellFramework::FsmState<Procedure> {
public:
    void OnInit(ZellFramework::IFsm<Procedure>* fsm) override {
        ZellFramework::FsmState<Procedure>::OnInit(fsm);
        owner = fsm->Owner();
    }

    void OnLeave(bool /*isShutdown*/) override {
        if (const auto events = GameFacade::Event()) {
            events->UnRegisterAll(this);
        }
        m_Panels.Cancel();
    }

protected:
    /// Calls `handle(const Args&)` for the events under that id whose user data is this state.
    template <class Args, class Handler>
    void ListenTo(ZellFramework::EventId id, Handler handle) {
        GameFacade::Event()->Register(id, this, [this, handle](Base::Object*, const Args& e) {
            if (e.UserData == this) {
                handle(e);
            }
        });
    }

    Base::Ref<Procedure> owner;
    PanelRequests m_Panels;
};

} // namespace GM
