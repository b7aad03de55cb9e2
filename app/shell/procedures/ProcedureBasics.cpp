/*
 * Ties event handlers to a procedure's stay by registering them under the procedure itself and
 * removing them all in OnLeave.
 */
#include "app/shell/procedures/ProcedureBasics.h"

#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/IABDownload.h"
#include "framework/host/EventComp.h"

namespace GM {

void ListeningProcedure::OnLeave(bool /*isShutdown*/) {
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
}

void ListeningProcedure::CompleteDownloadsAtOnce() {
    const auto complete = [](Base::Object* sender, const ZellFramework::BaseEventArgs&) {
        // Other senders raise this event too, or may; only a download of this type has a callback
        // to complete.
        if (auto* download = dynamic_cast<IABDownload*>(sender)) {
            download->InvokeCompleteCallback();
        }
    };
    GameFacade::Event()->Register(MsgEvent::Download::DownloadFinally, this, complete);
}

} // namespace GM
