/*
 * Runs the update screen: a progress view and a dialog that take turns, as the description is
 * hidden while the dialog is open. OnCreate binds both and must come before any other call.
 * OpenDialog2 fills the dialog and starts its fade; CloseDialog2 undoes both.
 */
#include "app/ui/panels/UpdateResourcePanel.h"

#include "app/ui/panels/CanvasFade.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/host/ZellDebug.h"

namespace GM {

namespace {

/// Still blocking what lies behind it, the dialog takes clicks once it is all there.
Engine::Routine FadeInDialog(Engine::UI::CanvasGroup& group, float seconds) {
    // An earlier opening leaves the group opaque and clickable, so both are reset before the fade.
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(true);
    co_await FadeCanvasGroup(group, 1, seconds);
    group.SetInteractable(true);
}

} // namespace

void UpdateResourcePanel::OpenDialog2(const DialogParams* dialogParams) {
    if (dialogParams == nullptr) {
        ZellStage::Runtime::ZellDebug::LogWarning("DialogParams is invalid.");
        return;
    }
    m_Progress.ShowDescription(false);
    m_Dialog2->SetActive(true);
    m_Dialog.Show(*dialogParams);
    // A fade left from an earlier opening would keep changing the same group, and would make the
    // dialog clickable before the new fade is over.
    m_DialogFade.Stop();
    m_DialogFade = StartRoutine(FadeInDialog(*m_Dialog2->GetOrAdd<Engine::UI::CanvasGroup>(), m_DialogFadeInTime));
}

void UpdateResourcePanel::CloseDialog2() {
    m_DialogFade.Stop();
    m_Dialog2->SetActive(false);
    m_Progress.ShowDescription(true);
    m_Dialog.EndPause();
}

void UpdateResourcePanel::DeclareFields(Base::Fields& fields) {
    fields("dialogFadeInTime", m_DialogFadeInTime);
}

void UpdateResourcePanel::OnCreate() {
    m_Progress.Bind(Owner().Require("Panel"));
    m_Dialog2 = &Owner().Require("Panel/DialogPanel2");
    m_Dialog.Bind(*m_Dialog2, "bg/Text_Title", "bg/Text_Message");
    const auto addButton = [this](DialogButton role, std::string_view path) {
        // The action is looked up at the click, so this one handler serves whatever parameters the
        // latest OpenDialog2 gave.
        m_Dialog.AddButton(role, *m_Dialog2, path, {this, [this, role] { m_Dialog.ActionOf(role)(); }});
    };
    addButton(DialogButton::Confirm, "bg/btns2/Button_Comfirm");
    addButton(DialogButton::Cancel, "bg/btns2/Button_Cancel");
    m_Dialog2->SetActive(false);
}

} // namespace GM
