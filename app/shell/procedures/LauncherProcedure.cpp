#include "app/shell/procedures/LauncherProcedure.h"

#include "app/shell/procedures/TransferProcedure.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GameFacade.h"

namespace GM {

void LauncherProcedure::OnEnter() {
    ZellDebug::Log("Pro >> Launcher...");
    EscapeKeyListener::SetListening(true);
    GameFacade::CustomData()->InitBuildInfo();
    GameFacade::CustomData()->InitStreamingConfig();
}

void LauncherProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    const auto data = GameFacade::CustomData();
    if (data->StreamingConfig() != nullptr && data->Config() != nullptr) {
        ChangeState<TransferProcedure>();
    }
}

} // namespace GM
