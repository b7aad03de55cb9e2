#include "app/ui/unit/BaseUnit.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/BaseEntity.h"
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
    if (!m_UnitStateFsm) {
        throw Base::Error(Base::Format("{0} 未创建有状态机", Owner().Name()));
    }
    const auto state =
        std::ranges::find_if(m_UnitStates, [&](const auto& each) { return each->GetType().DerivesFrom(kind); });
    if (state == m_UnitStates.end()) {
        ZellDebug::Log("找不到对应的状态,使用默认状态");
    }
    const Base::Type target = state != m_UnitStates.end() ? (*state)->GetType() : Base::Type::Of<DefaultUnitState>();
    if (m_UnitStateFsm->IsRunning()) {
        m_UnitStateFsm->ChangeState(target);
    } else {
        m_UnitStateFsm->Start(target);
    }
}

} // namespace GM
