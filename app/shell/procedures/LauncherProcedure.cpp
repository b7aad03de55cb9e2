/*
 * Starts reading the build information and the streaming configuration on entry, then looks at
 * each update whether both configurations are there and, once they are, hands over to
 * TransferProcedure.
 */
#include "app/shell/procedures/LauncherProcedure.h"

#include "app/shell/procedures/TransferProcedure.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/FacadeComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

void LauncherProcedure::InitCurrentVariant() {
    if (!GameFacade::Facade()->EditorResourceMode()) {
        GameFacade::Resource()->SetCurrentVariant("");
    }
}

void LauncherProcedure::OnEnter() {
    ZellDebug::Log("Pro >> Launcher...");
    EscapeKeyListener::SetListening(true);
    GameFacade::CustomData()->InitBuildInfo();
    GameFacade::CustomData()->InitStreamingConfig();
}

void LauncherProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    const auto data = GameFacade::CustomData();
    // Either pointer is null until its configuration has been read. Later procedures use both
    // without a check, so neither may be missing here.
    if (data->StreamingConfig() != nullptr && data->Config() != nullptr) {
        ChangeState<TransferProcedure>();
    }
}

} // namespace GM
