#pragma once

#include "base/OrderedMap.h"
#include "framework/core/Variable.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ZellFramework {

/// The hooks of a state, whatever owns its machine. Derive from FsmState<T>.
class BaseFsmState : public Base::Object {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// `isShutdown` is true whenever the machine is being destroyed, not only when the app ends.
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}
};

/// All of a state machine that does not depend on its owner's type. Main thread only.
class BaseFsm : public IReference {
public:
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    /// The owner's type and the name.
    [[nodiscard]] std::string FullName() const;
    [[nodiscard]] Base::Type OwnerType() const { return m_OwnerType; }
    [[nodiscard]] int FsmStateCount() const { return static_cast<int>(m_States.size()); }
    [[nodiscard]] bool IsRunning() const { return m_CurrentState != nullptr; }
    [[nodiscard]] bool IsPause() const { return m_IsPause; }
    [[nodiscard]] bool IsDestroyed() const { return m_IsDestroyed; }
    /// The full name of the current state's class; empty before the start.
    [[nodiscard]] std::string CurrentStateName() const;
    /// Scaled seconds since the current state was entered.
    [[nodiscard]] float CurrentStateTime() const { return m_CurrentStateTime; }

    void Start(Base::Type stateType);
    template <class State>
    void Start() {
        Start(Base::Type::Of<State>());
    }

    /// Leaves the current state and enters the other inside the call, even when they are the same. Any hook may call
    /// it.
    void ChangeState(Base::Type stateType);
    template <class State>
    void ChangeState() {
        ChangeState(Base::Type::Of<State>());
    }

    [[nodiscard]] bool HasState(Base::Type stateType) const;
    template <class State>
    [[nodiscard]] bool HasState() const {
        return HasState(Base::Type::Of<State>());
    }

    /// A paused machine keeps its state and its time, and is not ticked.
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    /// The blackboard. The machine owns its variables:
    ///
    ///     fsm->SetData<VarInt32>("Story", 3);
    ///     int story = fsm->GetValue<VarInt32>("Story");
    ///     if (const auto* next = fsm->GetData<VarType>("Next")) ... next->Value
    [[nodiscard]] bool HasData(std::string_view name) const;
    void SetData(std::string_view name, Pooled<Variable> data);
    template <class Var>
    void SetData(std::string_view name, typename Var::ValueType value) {
        SetData(name, Var::Create(std::move(value)));
    }
    bool RemoveData(std::string_view name);

    /// Null for an absent name or another variable class. Valid until the name is next set or removed.
    [[nodiscard]] Variable* GetData(std::string_view name) const;
    template <class Var>
    [[nodiscard]] Var* GetData(std::string_view name) const {
        return dynamic_cast<Var*>(GetData(name));
    }
    /// A copy of the value. Throws where GetData gives null.
    template <class Var>
    [[nodiscard]] typename Var::ValueType GetValue(std::string_view name) const {
        const Var* variable = GetData<Var>(name);
        if (variable == nullptr) {
            ThrowNoData(name, Base::Type::Of<typename Var::ValueType>());
        }
        return variable->Value;
    }

    /// For the manager.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();
    void Clear() override;

protected:
    void Initialize(std::string_view name, Base::Type ownerType, Base::Type stateBase);
    void AddState(std::shared_ptr<BaseFsmState> state);
    /// For a machine whose creation failed: its Clear runs no hook, not even of a state that its OnInit started.
    void Abandon() {
        m_CurrentState = nullptr;
        m_IsDestroyed = true;
    }
    [[nodiscard]] BaseFsmState* CurrentBaseState() const { return m_CurrentState; }
    [[nodiscard]] BaseFsmState* GetBaseState(Base::Type stateType) const;
    [[nodiscard]] std::span<const std::shared_ptr<BaseFsmState>> BaseStates() const { return m_States; }

private:
    [[nodiscard]] BaseFsmState* FindState(Base::Type stateType) const;
    void Enter(BaseFsmState& state);
    [[noreturn]] void ThrowNoData(std::string_view name, Base::Type valueType) const;

    std::string m_Name;
    Base::Type m_OwnerType;
    Base::Type m_StateBase;
    std::vector<std::shared_ptr<BaseFsmState>> m_States;
    Base::OrderedMap<std::string, Pooled<Variable>> m_Datas;
    BaseFsmState* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0;
    bool m_IsPause = false;
    bool m_IsDestroyed = true;
};

} // namespace ZellFramework
