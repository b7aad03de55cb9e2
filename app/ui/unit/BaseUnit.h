#pragma once

#include "engine/scene/Component.h"
#include "framework/core/fsm/Fsm.h"

namespace GM {

class BaseEntity;
class BaseUnit;

class BaseUnitState : public ZellFramework::FsmState<BaseUnit> {};

/// The base of an interactive thing in a scene that has a small state machine of its own. It starts in its idle state.
class BaseUnit : public Engine::Component {
public:
    Base::Ref<Engine::SceneObject> OriginRoot;

    [[nodiscard]] BaseEntity* Entity() const { return m_Entity; }
    virtual void Init(BaseEntity* entity);
    virtual void OnRecycle() {}

    /// Goes to the first listed state that is or derives from that one, or else to DefaultUnitState.
    /// Throws while there is no machine.
    void ChangeUnitState(Base::Type kind);
    template <class State>
    void ChangeUnitState() {
        ChangeUnitState(Base::Type::Of<State>());
    }

    void DeclareFields(Base::Fields& fields) override { fields("OriginRoot", OriginRoot); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Fills m_UnitStates if it is empty. The base lists only DefaultUnitState.
    virtual void CreateUnitStates();
    virtual void InitUnitStateFsm();

    ZellFramework::FsmStates<BaseUnit> m_UnitStates;
    Base::Ref<ZellFramework::IFsm<BaseUnit>> m_UnitStateFsm;

private:
    Base::Ref<BaseEntity> m_Entity;
};

class DefaultUnitState : public BaseUnitState {};

/// A state of that kind which knows its unit's own class. Joining the machine of another class of unit throws.
template <class Kind, class Unit>
class OwnedUnitState : public Kind {
public:
    void OnInit(ZellFramework::IFsm<BaseUnit>* fsm) override {
        Kind::OnInit(fsm);
        Owner = &Base::UserData(fsm->Owner()).Cast<Unit>();
    }

protected:
    Base::Ref<Unit> Owner;
};

// Each kind has a plain form, `IdleUnitState<>`, and one for a class of unit, `IdleUnitState<Lamp>`, derived from it.

template <class Unit = void>
class IdleUnitState
    : public std::conditional_t<std::is_void_v<Unit>, BaseUnitState, OwnedUnitState<IdleUnitState<>, Unit>> {};

template <class Unit = void>
class SelectUnitState
    : public std::conditional_t<std::is_void_v<Unit>, BaseUnitState, OwnedUnitState<SelectUnitState<>, Unit>> {};

template <class Unit = void>
class FocusUnitState
    : public std::conditional_t<std::is_void_v<Unit>, BaseUnitState, OwnedUnitState<FocusUnitState<>, Unit>> {};

template <class Unit = void>
class DragUnitState
    : public std::conditional_t<std::is_void_v<Unit>, BaseUnitState, OwnedUnitState<DragUnitState<>, Unit>> {};

} // namespace GM
