/*
 * Gives the workshop's states what they share: one narration at a time, the question before
 * leaving, and a way to continue once the drum is visible. WithDrum uses the drum that is there,
 * or else has ShowDrum request it and continue from the event that reports it. A caller's next
 * step may therefore run at once, later, or not at all.
 */
#include "app/drum/states/BaseEditDrumPState.h"

#include "app/drum/EditDrumProcedure.h"
#include "app/drum/panels/ClickSound.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/entity/EntityExtension.h"
#include "app/ui/panels/DialogPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "framework/presentation/host/entity/EntityComp.h"

namespace GM {

void BaseEditDrumPState::OnLeave(bool isShutdown) {
    ExperienceState::OnLeave(isShutdown);
    ExperienceResources::StopSound(m_CurrentSoundID);
}

void BaseEditDrumPState::PlaySelectionSound(int id) {
    // The old sound has to stop before its id is overwritten, because no other copy of the id is
    // kept here.
    ExperienceResources::StopSound(m_CurrentSoundID);
    m_CurrentSoundID = SoundExtension::PlaySound(id);
}

void BaseEditDrumPState::OnExit() {
    ZellDebug::Log("退出!");
    const auto leave = [this](const Base::UserData&) {
        PlayClickSound();
        // The answer comes later than the question, so the procedure is asked to go home only if
        // it still has its state machine.
        if (owner->Fsm() != nullptr) {
            owner->ReturnHomeWeb();
        }
    };
    UIExtension::OpenUIPanel<DialogPanel2>(std::make_shared<DialogParams>(DialogParams{
        .Mode = 2,
        .Message = "是否退出当前互动体验?",
        .ConfirmText = "是",
        .OnClickConfirm = {this, leave},
        .CancelText = "否",
        .OnClickCancel = [](const Base::UserData&) { PlayClickSound(); },
    }));
}

void BaseEditDrumPState::WithDrum(const Base::Action& next) {
    if (!owner->curData) {
        ZellDebug::LogError("铜鼓数据丢失!!!");
    } else if (owner->SetDrumOnOff(true)) {
        next();
    } else {
        ShowDrum(next);
    }
}

void BaseEditDrumPState::ShowDrum(const Base::Action& next) {
    // Keeps the record as it was when asked for, so a later change of the owner's record does not
    // alter which drum is awaited.
    const auto onShown = [this, next, data = owner->curData](Base::Object*,
                                                             const ZellStage::Runtime::ShowEntitySuccessEventArgs& e) {
        // The event can concern another entity, so the record handed to ShowEntity identifies
        // ours. With another record, no entity or other logic, the result is null and nothing
        // happens.
        if (auto* drum = e.UserData == data && e.Entity ? e.Entity->Logic<BaseDrum>() : nullptr) {
            owner->AdoptDrum(*drum);
            next();
        }
    };
    // Registered before the request, so that a drum shown at once is not missed.
    GameFacade::Event()->Register(MsgEvent::Entity::ShowEntitySuccess, this, onShown);
    EntityExtension::ShowEntity<BaseDrum>(owner->curData);
}

EditDrumController& BaseEditDrumPState::Workshop() const {
    return *owner->editDrumController;
}

} // namespace GM
