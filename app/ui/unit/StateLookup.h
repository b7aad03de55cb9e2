#pragma once

#include "app/shell/services/GameFacade.h"
#include "framework/core/fsm/Fsm.h"

/// Finding a machine's states by kind: a kind is a state class, and stands for every class derived from it.
namespace GM::StateLookup {

/// The machine, or else an error that names its would-be owner.
template <class Owner>
ZellFramework::IFsm<Owner>& Require(const Base::Ref<ZellFramework::IFsm<Owner>>& fsm, std::string_view ownerName) {
    ZellFramework::Require(fsm, "{0} 未创建有状态机", ownerName);
    return *fsm;
}

/// The class of the first state of that kind, in the order of creation; no type when there is none.
template <class Owner>
[[nodiscard]] Base::Type Find(const ZellFramework::IFsm<Owner>& fsm, Base::Type kind) {
    for (const auto* state : fsm.GetAllStates()) {
        if (state->GetType().DerivesFrom(kind)) {
            return state->GetType();
        }
    }
    return {};
}

/// Changes to the first state of that kind, or else to `fallback`; starts the machine if it is not running.
template <class Owner>
void Change(ZellFramework::IFsm<Owner>& fsm, Base::Type kind, Base::Type fallback) {
    ZellFramework::Require(kind, "传参 切换状态的类型为空");
    Base::Type target = Find(fsm, kind);
    if (!target) {
        ZellDebug::Log("找不到对应的状态,使用默认状态");
        target = fallback;
    }
    if (fsm.IsRunning()) {
        fsm.ChangeState(target);
    } else {
        fsm.Start(target);
    }
}

} // namespace GM::StateLookup
