/*
 * Gives a unit a state machine at creation, starts it in the idle state and destroys it with the
 * unit. The list of states must be filled before the machine is made from it, and the machine must
 * exist before a state can be changed.
 */
#include "app/ui/unit/BaseUnit.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/BaseEntity.h"
#include "app/ui/unit/StateLookup.h"
#include "framework/host/FsmComp.h"

namespace GM {

void BaseUnit::Init(BaseEntity* entity) {
    m_Entity = entity;
}

void BaseUnit::OnCreate() {
    InitUnitStateFsm();
    ChangeUnitState<IdleUnitState<>>();
}

void BaseUnit::OnDestroy() {
    // When the app ends, the framework has destroyed the machine already.
    if (GameFacade::Fsm() && m_UnitStateFsm && !m_UnitStateFsm->IsDestroyed()) {
        GameFacade::Fsm()->DestroyFsm(m_UnitStateFsm);
    }
}

void BaseUnit::CreateUnitStates() {
    // A list that is already filled is kept.
    if (m_UnitStates.empty()) {
        m_UnitStates = ZellFramework::MakeStates<BaseUnit, DefaultUnitState>();
    }
}

void BaseUnit::InitUnitStateFsm() {
    ZellDebug::Log("{0} 初始化状态机FSM", Owner().Name());
    CreateUnitStates();
    if (!m_UnitStateFsm && !m_UnitStates.empty()) {
        // The address tells apart two units on one object.
        const std::string name = std::to_string(std::hash<const void*>()(this));
        m_UnitStateFsm = GameFacade::Fsm()->CreateFsm<BaseUnit>(name, this, m_UnitStates);
    }
}

void BaseUnit::ChangeUnitState(Base::Type kind) {
    // With only DefaultUnitState listed, asking for IdleUnitState<> finds no match and falls back
    // to DefaultUnitState.
    StateLookup::Change(StateLookup::Require(m_UnitStateFsm, Owner().Name()), kind, Base::Type::Of<DefaultUnitState>());
}

} // namespace GM
