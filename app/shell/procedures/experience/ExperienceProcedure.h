#pragma once

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/ui/unit/StateLookup.h"
#include "framework/core/procedure/BaseProcedure.h"
#include "framework/host/FsmComp.h"

namespace GM {

/// Leaves an experience: unloads its scenes, then shows the home page.
void GoToHomePage(ZellFramework::ProcedureFsm& procedures);

/// A procedure that runs a machine of its own: a new one for each visit, over states that are made once.
/// `Self` is the derived class; the machine starts in `DefaultState`, which also stands in for a state that is missing.
template <class Self, class DefaultState>
class ExperienceProcedure : public ZellFramework::BaseProcedure {
public:
    /// Null between visits.
    [[nodiscard]] ZellFramework::IFsm<Self>* Fsm() const { return fsm_UnitState; }

    // A class given to these also stands for those derived from it. They throw between visits.

    void ChangePState(Base::Type stateType) {
        StateLookup::Change(Machine(), stateType, Base::Type::Of<DefaultState>());
    }
    template <class State>
    void ChangePState() {
        ChangePState(Base::Type::Of<State>());
    }
    template <class State>
    [[nodiscard]] bool HasPState() const {
        return static_cast<bool>(StateLookup::Find(Machine(), Base::Type::Of<State>()));
    }
    template <class State>
    [[nodiscard]] bool JudgeCurrentState() const {
        return dynamic_cast<const State*>(Machine().CurrentState()) != nullptr;
    }

    /// What ChangeSceneState loads, by its short name, and the state that it then enters.
    std::string m_NextScene;
    Base::Type m_NextState;
    /// The groups that must be whole before a change of scene.
    std::vector<std::string> list_ResGroupNames;

    /// Sets the next scene from its row, and the state to enter there. False, with a warning, if there is no such row.
    bool SetNextScene(int sceneId, Base::Type nextState) {
        const auto scene = ExperienceResources::SceneOfRow(sceneId);
        if (scene) {
            m_NextScene = *scene;
            m_NextState = nextState;
        }
        return scene.has_value();
    }

    /// When it returns, the procedure and its current state have been left.
    void LeaveForHomePage() { GoToHomePage(*performFsm); }

protected:
    /// Fills list_UnitStates.
    virtual void CreateUnitStates() = 0;

    virtual void InitUnitStateFsm() {
        if (list_UnitStates.empty()) {
            CreateUnitStates();
        }
        if (!fsm_UnitState) {
            const std::string name = std::to_string(std::hash<const void*>()(this));
            fsm_UnitState = GameFacade::Fsm()->CreateFsm<Self>(name, static_cast<Self*>(this), list_UnitStates);
        }
        ChangePState<DefaultState>();
    }

    /// The current state is left as if the app were shutting down.
    void DestroyUnitStateFsm() {
        if (GameFacade::Fsm() && fsm_UnitState && !fsm_UnitState->IsDestroyed()) {
            GameFacade::Fsm()->DestroyFsm(fsm_UnitState);
        }
        fsm_UnitState = nullptr;
    }

    ZellFramework::FsmStates<Self> list_UnitStates;

private:
    friend Self;
    ExperienceProcedure() = default;

    [[nodiscard]] ZellFramework::IFsm<Self>& Machine() const {
        return StateLookup::Require(fsm_UnitState, GetType().Name());
    }

    Base::Ref<ZellFramework::IFsm<Self>> fsm_UnitState;
};

} // namespace GM
