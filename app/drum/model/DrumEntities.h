#pragma once

#include "app/drum/model/DrumController.h"
#include "app/drum/model/PieceControllers.h"
#include "app/ui/entity/BaseEntity.h"

/// The logics of the visitor's drum and of the pieces on it. Their objects are pooled, so each goes back as it came.
namespace GM {

/// The drum that is being made. Shown with a DrumData.
class BaseDrum final : public BaseEntity {
public:
    /// Null if the model has none, which is logged.
    [[nodiscard]] DrumController* GetDrumController() const { return m_DrumController; }

    void OnShow(const Base::UserData& userData) override;
    void OnHide(bool isShutdown, const Base::UserData& userData) override;

private:
    Base::Ref<DrumController> m_DrumController;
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
