/*
 * Runs a state machine whose states are found by their exact class. Initialize comes first, then
 * AddState for each state, then Start; after that Update ticks the current state and ChangeState
 * swaps it. Shutdown runs the final hooks and marks the machine destroyed, while Clear drops the
 * states and readies the object for reuse. A non-null m_CurrentState is what running means, and
 * m_IsDestroyed guards against hooks that end the machine under a running call.
 */
#include "framework/core/fsm/BaseFsm.h"

#include "framework/core/Require.h"
#include "framework/core/TypeNamePair.h"
#include "framework/core/ZellLog.h"

#include <algorithm>

namespace ZellFramework {
namespace {

// Passes the name through so that each blackboard access can check it inside the lookup
// expression.
std::string_view DataName(std::string_view name) {
    Require(!name.empty(), "数据名称为空");
    return name;
}

} // namespace

std::string BaseFsm::FullName() const {
    return TypeNamePair(m_OwnerType, m_Name).ToString();
}

std::string BaseFsm::CurrentStateName() const {
    return IsRunning() ? m_CurrentState->GetType().FullName() : std::string();
}

void BaseFsm::Initialize(std::string_view name, Base::Type ownerType, Base::Type stateBase) {
    m_Name = name;
    m_OwnerType = ownerType;
    m_StateBase = stateBase;
    m_IsDestroyed = false;
}

// Needs Initialize before it: while m_IsDestroyed is set, FindState finds nothing and a duplicate
// would go unnoticed.
void BaseFsm::AddState(std::shared_ptr<BaseFsmState> state) {
    Require(state, "某一状态为空");
    Require(!FindState(state->GetType()), "状态机 '{0}' 状态 '{1}' 已存在", FullName(), state->GetType());
    m_States.push_back(std::move(state));
}

void BaseFsm::Start(Base::Type stateType) {
    Require(!IsRunning(), "状态机已开启，无法重复启动");
    Require(stateType.DerivesFrom(m_StateBase), "要启动的状态 '{0}'未直接或解决继承自FsmState<T>类", stateType);
    BaseFsmState* state = FindState(stateType);
    Require(state, "状态机 '{0}' 无法启动，因为状态 '{1}'不存在", FullName(), stateType);
    Enter(*state);
}

void BaseFsm::ChangeState(Base::Type stateType) {
    Require(IsRunning(), "当前状态为null");
    BaseFsmState* state = FindState(stateType);
    Require(state, "状态机 '{0}' 无法切换至不存在的状态 '{1}'", FullName(), stateType);
    // The target was looked up first, so an unknown state fails with the current one still
    // entered.
    m_CurrentState->OnLeave(false);
    // OnLeave may have destroyed the machine; entering a state now would set it running again.
    if (!m_IsDestroyed) {
        Enter(*state);
    }
}

// Time and pointer are set before the hook because OnEnter may itself change state. That nested
// change then leaves this state properly, and nothing after the hook overwrites its result.
void BaseFsm::Enter(BaseFsmState& state) {
    m_CurrentStateTime = 0;
    m_CurrentState = &state;
    state.OnEnter();
}

bool BaseFsm::HasState(Base::Type stateType) const {
    Require(stateType.DerivesFrom(m_StateBase), "要检查的状态 '{0}'未直接或解决继承自FsmState<T>类", stateType);
    return FindState(stateType) != nullptr;
}

BaseFsmState* BaseFsm::GetBaseState(Base::Type stateType) const {
    Require(stateType.DerivesFrom(m_StateBase), "要获取的状态 '{0}'未直接或解决继承自FsmState<T>类", stateType);
    return FindState(stateType);
}

// Once the machine is destroyed this gives null even though m_States is still filled, so Start
// fails from then on.
BaseFsmState* BaseFsm::FindState(Base::Type stateType) const {
    const auto found = std::ranges::find(m_States, stateType, &BaseFsmState::GetType);
    return found != m_States.end() && !m_IsDestroyed ? found->get() : nullptr;
}

bool BaseFsm::HasData(std::string_view name) const {
    return m_Datas.Contains(DataName(name));
}

Variable* BaseFsm::GetData(std::string_view name) const {
    const Pooled<Variable>* data = m_Datas.Find(DataName(name));
    return data != nullptr ? data->get() : nullptr;
}

// A null handle is stored like any other: HasData is then true while GetData gives null.
void BaseFsm::SetData(std::string_view name, Pooled<Variable> data) {
    m_Datas[DataName(name)] = std::move(data);
}

bool BaseFsm::RemoveData(std::string_view name) {
    return m_Datas.Remove(DataName(name));
}

void BaseFsm::ThrowNoData(std::string_view name, Base::Type valueType) const {
    Fail("state machine '{0}' has no {1} named '{2}'", FullName(), valueType, name);
}

void BaseFsm::Update(float elapseSeconds, float realElapseSeconds) {
    if (IsRunning() && !m_IsPause) {
        // Added before the hook, which therefore sees its own tick included: with ticks of 0.5 the
        // first OnUpdate reads 0.5 and the second 1.0. If the hook changes state, Enter sets the
        // time back to 0.
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void BaseFsm::Shutdown() {
    if (IsRunning()) {
        ZellLog::Guarded([&] { m_CurrentState->OnLeave(true); });
    }
    // Every state gets OnDestroy, entered or not, in the order of adding. The blackboard and the
    // lookup of other states still work in these hooks, as both end only below.
    for (const auto& state : m_States) {
        ZellLog::Guarded([&] { state->OnDestroy(); });
    }
    // The states stay until Clear, because one of them may be what called this.
    m_Datas.Clear();
    m_CurrentState = nullptr;
    m_CurrentStateTime = 0;
    m_IsPause = false;
    m_IsDestroyed = true;
}

void BaseFsm::Clear() {
    // A machine that was shut down or abandoned runs no hooks here, so they are not run twice.
    if (!m_IsDestroyed) {
        Shutdown();
    }
    m_Name.clear();
    m_States.clear();
    // Needed after Abandon too, which leaves behind whatever an OnInit stored.
    m_Datas.Clear();
    m_IsPause = false;
}

} // namespace ZellFramework
