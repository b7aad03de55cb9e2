#pragma once

#include "app/drum/model/DrumController.h"
#include "app/drum/model/DrumStates.h"
#include "app/drum/model/PieceControllers.h"
#include "app/ui/entity/BaseEntity.h"

/// The logics of the visitor's drum and of the pieces on it. Their objects are pooled, so each goes back as it came.
namespace GM {

/// The drum that is being made. Shown with a DrumData.
class BaseDrum final : public BaseEntity {
public:
    /// Null if the model has none, which is logged.
    [[nodiscard]] DrumController* GetDrumController() const { return m_DrumController; }

    /// Gives the drum a machine of its own until it is hidden, and enters DefaultDrumState. The workshop needs none.
    void InitUnitStateFsm();
    [[nodiscard]] ZellFramework::IFsm<BaseDrum>* Fsm() const { return m_UnitStateFsm; }
    [[nodiscard]] static Base::Type GetNextUnitState() { return Base::Type::Of<DefaultDrumState>(); }

    // A class given to these also stands for those derived from it. They throw while there is no machine.

    /// DefaultDrumState stands in for a state that the machine lacks.
    void ChangeUnitState(Base::Type stateType);
    template <class State>
    void ChangeUnitState() {
        ChangeUnitState(Base::Type::Of<State>());
    }
    template <class State>
    [[nodiscard]] bool HasUnitState() const {
        return HasUnitState(Base::Type::Of<State>());
    }
    template <class State>
    [[nodiscard]] bool JudgeCurrentState() const {
        return dynamic_cast<const State*>(Machine().CurrentState()) != nullptr;
    }

    void OnShow(const Base::UserData& userData) override;
    void OnHide(bool isShutdown, const Base::UserData& userData) override;

private:
    [[nodiscard]] ZellFramework::IFsm<BaseDrum>& Machine() const;
    [[nodiscard]] bool HasUnitState(Base::Type stateType) const;

    Base::Ref<DrumController> m_DrumController;
    Base::Ref<ZellFramework::IFsm<BaseDrum>> m_UnitStateFsm;
};

/// A figure or an ear. It is highlighted from when it is shown, and finds its pose when it is attached to the drum.
class DrumPiece : public BaseEntity {
public:
    void SetOutLineOnOff(bool isOn) { m_Controller->SetOutLineOnOff(isOn); }
    /// It stays shown and attached as an entity.
    void ShowOrHideSelf(bool isOn) { Owner().SetActive(isOn); }

    void OnShow(const Base::UserData& userData) override;
    void OnHide(bool isShutdown, const Base::UserData& userData) override;

protected:
    Base::Ref<PieceController> m_Controller;
};

/// A figure on the face. Shown with a DecorateData whose position is its place; it turns to the middle of the face.
class BaseDecorate final : public DrumPiece {
public:
    void OnInit(const Base::UserData& userData) override;
    void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                    const Base::UserData& userData) override;
};

/// An ear. Shown with an EarData whose position is its anchor's; it moves onto the wall and under that anchor.
class BaseEar final : public DrumPiece {
public:
    [[nodiscard]] const EarData* GetEarData() const { return dynamic_cast<const EarData*>(m_EntityData.get()); }

    void OnInit(const Base::UserData& userData) override;
    void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                    const Base::UserData& userData) override;
};

} // namespace GM
