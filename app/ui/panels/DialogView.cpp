/*
 * Fills a dialog's texts from a record and holds the game's pause for as long as that record is
 * shown. Bind and AddButton collect the texts first, and Show then writes to them. Clear is a Show
 * of an empty record, so both end an earlier pause in the same way.
 */
#include "app/ui/panels/DialogView.h"

#include "app/shell/services/GameFacade.h"
#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/host/FacadeComp.h"

namespace GM {

namespace {

struct ButtonFields {
    std::string DialogParams::* caption;
    DialogParams::Action DialogParams::* action;
    std::string_view defaultCaption;
};

const ButtonFields& FieldsOf(DialogButton role) {
    // Indexed by DialogButton, so the rows must keep the order of its values.
    static constexpr ButtonFields kFields[] = {
        {&DialogParams::ConfirmText, &DialogParams::OnClickConfirm, "确定"},
        {&DialogParams::CancelText, &DialogParams::OnClickCancel, "取消"},
        {&DialogParams::OtherText, &DialogParams::OnClickOther, "其他"},
    };
    return kFields[static_cast<int>(role)];
}

} // namespace

void DialogView::Bind(const Engine::SceneObject& root, std::string_view titlePath, std::string_view messagePath) {
    m_TitleText = root.Require<Engine::UI::Text>(titlePath);
    m_MessageText = root.Require<Engine::UI::Text>(messagePath);
}

void DialogView::AddButton(DialogButton role, const Engine::SceneObject& root, std::string_view path,
                           const Base::Action& onClick) {
    auto* button = root.Require<Engine::UI::Button>(path);
    auto* caption = button->Owner().FindInChildren<Engine::UI::Text>(Engine::Search::IncludeInactive);
    // Checked before the click handler is added, so a button without a caption is not left half
    // wired.
    if (caption == nullptr) {
        throw Base::Error(Base::Format("The button '{0}' has no caption.", button->Owner().Path()));
    }
    button->Clicked.Add(onClick);
    m_Captions.push_back({role, caption});
}

void DialogView::Show(const DialogParams& params) {
    // Must come before the record is replaced, or the old PauseGame flag would be lost and the
    // game never resumed.
    EndPause();
    m_Params = params;
    m_TitleText->SetText(params.Title);
    m_MessageText->SetText(params.Message);
    for (const auto& [role, text] : m_Captions) {
        const std::string_view caption = params.*FieldsOf(role).caption;
        text->SetText(caption.empty() ? FieldsOf(role).defaultCaption : caption);
    }
    if (const auto facade = GameFacade::Facade(); facade && params.PauseGame) {
        facade->PauseGame();
    }
}

void DialogView::EndPause() {
    // The exchange clears the flag even when there is no facade, so one Show leads to at most one
    // resume.
    if (const auto facade = GameFacade::Facade(); std::exchange(m_Params.PauseGame, false) && facade) {
        facade->ResumeGame();
    }
}

void DialogView::Clear() {
    Show({});
}

Base::Action DialogView::ActionOf(DialogButton role) const {
    // Captures copies, because closing the dialog empties m_Params before or while the action
    // runs.
    return [action = m_Params.*FieldsOf(role).action, userData = m_Params.UserData] { action(userData); };
}

} // namespace GM
