#pragma once

#include "base/Ref.h"
#include "framework/core/Require.h"
#include "framework/core/fsm/BaseFsm.h"

namespace ZellFramework {

template <class T>
class FsmState;

/// States are shared between whoever made them and the machine, which keeps them until the end of the frame in which
/// it is destroyed. So a state may destroy its own machine and carry on, and may serve another machine later.
template <class T>
using FsmStates = std::vector<std::shared_ptr<FsmState<T>>>;

/// `MakeStates<Owner, Idle, Walk>()`
template <class T, class... States>
[[nodiscard]] FsmStates<T> MakeStates() {
    return {std::make_shared<States>()...};
}

/// A state machine as its states and its owner, a Base::Object of type T, see it. Most operations are BaseFsm's.
/// The manager owns it: keep it in a Base::Ref.
template <class T>
class IFsm : public BaseFsm {
public:
    [[nodiscard]] Base::Ref<T> Owner() const { return m_Owner; }
    /// Null before the start.
    [[nodiscard]] FsmState<T>* CurrentState() const { return static_cast<FsmState<T>*>(CurrentBaseState()); }

    /// Null when the machine has no state of exactly that class.
    [[nodiscard]] FsmState<T>* GetState(Base::Type stateType) const {
        return static_cast<FsmState<T>*>(GetBaseState(stateType));
    }
    template <class State>
    [[nodiscard]] State* GetState() const {
        return static_cast<State*>(GetBaseState(Base::Type::Of<State>()));
    }

    [[nodiscard]] std::vector<FsmState<T>*> GetAllStates() const {
        std::vector<FsmState<T>*> states;
        for (const auto& state : BaseStates()) {
            states.push_back(static_cast<FsmState<T>*>(state.get()));
        }
        return states;
    }

protected:
    Base::Ref<T> m_Owner;
};

/// The base of every state of a machine owned by a T. The other hooks are BaseFsmState's.
template <class T>
class FsmState : public BaseFsmState {
public:
    /// Runs when the state joins a machine. An override calls this first.
    virtual void OnInit(IFsm<T>* fsm) {
        Require(fsm, "OnInit:状态机为null");
        performFsm = fsm;
    }

    /// See BaseFsm::ChangeState. When it returns, this state has been left.
    template <class State>
    void ChangeState() {
        performFsm->template ChangeState<State>();
    }
    void ChangeState(Base::Type stateType) {
        Require(stateType, "要切换的状态为null");
        Require(stateType.DerivesFrom<FsmState>(), "要切换的状态 '{0}' 未直接或间接继承自FsmState<T>", stateType);
        performFsm->ChangeState(stateType);
    }

protected:
    Base::Ref<IFsm<T>> performFsm;
};

template <class T>
class Fsm final : public IFsm<T> {
public:
    /// Runs each state's OnInit, in order. The machine is not started. If a state is refused, the machine goes back to
    /// the pool without running a hook of the states that it had initialised.
    [[nodiscard]] static Pooled<Fsm> Create(std::string_view name, T* owner, const FsmStates<T>& states) {
        Require(owner, "状态机持有者为null");
        Require(!states.empty(), "要添加的状态集合为空");
        Pooled<Fsm> fsm = ReferencePool::Acquire<Fsm>();
        fsm->Initialize(name, Base::Type::Of<T>(), Base::Type::Of<FsmState<T>>());
        fsm->m_Owner = owner;
        try {
            for (const auto& state : states) {
                fsm->AddState(state);
                state->OnInit(fsm.get());
            }
        } catch (...) {
            fsm->Abandon();
            throw;
        }
        return fsm;
    }

    void Clear() override {
        BaseFsm::Clear();
        this->m_Owner = nullptr;
    }
};

} // namespace ZellFramework
