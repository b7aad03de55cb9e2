/*
 * Matches the bus's events about opened panels to waiting callbacks by serial id. The first
 * request registers two handlers, which stay until Cancel; each takes its entry out of the map, so
 * one request is answered at most once.
 */
#include "app/shell/procedures/experience/PanelRequests.h"

#include "app/shell/services/GameFacade.h"
#include "framework/host/EventComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "framework/presentation/host/ui/UIPanel.h"

namespace GM {

using namespace ZellStage::Runtime;

void PanelRequests::Add(std::optional<int> serialId, const Opened& opened) {
    if (!std::exchange(m_IsListening, true)) {
        Listen();
    }
    if (serialId) {
        m_Expected[*serialId] = opened;
    }
}

void PanelRequests::Listen() {
    const auto events = GameFacade::Event();
    events->Register(MsgEvent::UI::OpenUISuccess, this, [this](Base::Object*, const OpenUIPanelSuccessEventArgs& e) {
        // Taken out of the map before it is called, so the callback can ask for further panels
        // without disturbing its own entry.
        if (const auto expected =
                e.UIPanel ? m_Expected.extract(e.UIPanel->SerialId()) : decltype(m_Expected)::node_type()) {
            expected.mapped()(e.UIPanel->Logic<UIPanelLogic>());
        }
    });
    events->Register(MsgEvent::UI::OpenUIFailure, this, [this](Base::Object*, const OpenUIPanelFailureEventArgs& e) {
        if (m_Expected.erase(e.SerialId) > 0) {
            ZellDebug::LogError("打开UI界面 '{0}' 失败,原因 '{1}'", e.UIPanelAssetName, e.ErrorMessage);
        }
    });
}

void PanelRequests::Cancel() {
    if (const auto events = GameFacade::Event(); std::exchange(m_IsListening, false) && events) {
        events->UnRegisterAll(this);
    }
    const auto ui = GameFacade::UI();
    // The map is emptied before closing, so an event raised meanwhile finds no callback. Panels
    // that have already opened are no longer in it and stay open.
    for (const auto& [serialId, opened] : std::exchange(m_Expected, {})) {
        if (ui && (ui->IsLoadingUIPanel(serialId) || ui->HasUIPanel(serialId))) {
            ui->CloseUIPanel(serialId);
        }
    }
}

} // namespace GM
