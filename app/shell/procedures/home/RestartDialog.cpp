#include "app/shell/procedures/home/RestartDialog.h"

#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/services/GameFacade.h"

namespace GM {

void OfferRestart(LoadingPanelV& panel, std::string_view message) {
    panel.OpenDialog2({
        .Mode = 2,
        .Title = "校验版本失败",
        .Message = std::string(message),
        .ConfirmText = "重启",
        .OnClickConfirm = [](const Base::UserData&) { GameFacade::Shutdown(TypeShutdown::Restart); },
        .CancelText = "退出",
        .OnClickCancel = [](const Base::UserData&) { GameFacade::Shutdown(TypeShutdown::Quit); },
    });
}

LoadingPanelV* RestartDialog::Panel() {
    if (!m_Panel) {
        m_Panel = LoadingPanelV::Create();
    }
    return m_Panel.Get();
}

void RestartDialog::Offer(std::string_view message) {
    if (LoadingPanelV* panel = Panel()) {
        OfferRestart(*panel, message);
    }
}

void RestartDialog::Dismiss() {
    if (m_Panel) {
        Engine::Destroy(&m_Panel->Owner());
    }
    m_Panel = nullptr;
}

} // namespace GM
