/*
 * Enters types in Base::TypeRegistry, where Find can look them up by name, as the home screen does
 * for the experiences. The call has to come before the first lookup of one of these types, and a
 * new procedure of this layer belongs in the lists.
 */
#include "app/shell/procedures/Types.h"

#include "app/shell/procedures/ChangeSceneProcedure.h"
#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/procedures/LauncherProcedure.h"
#include "app/shell/procedures/TransferProcedure.h"
#include "app/shell/procedures/home/HomeWebController.h"
#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/procedures/home/PrivacyManager.h"
#include "app/shell/procedures/startup/CheckVersionProcedure.h"
#include "app/shell/procedures/startup/PreloadProcedure.h"
#include "app/shell/procedures/startup/ResourceProcedures.h"
#include "app/shell/procedures/startup/UpdateResourcesProcedure.h"

namespace GM {

void RegisterProcedureTypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<LauncherProcedure, TransferProcedure, HomeWebProcedure, ChangeSceneProcedure>();
    TypeRegistry::Register<SplashProcedure, InitResourcesProcedure, CheckVersionProcedure, UpdateVersionProcedure,
                           CheckResourcesProcedure, UpdateResourcesProcedure, PreloadProcedure>();
    // These are components rather than procedures, registered here because they belong to the home
    // screen.
    TypeRegistry::Register<HomeWebController, LoadingPanelV, PrivacyManager>();
}

} // namespace GM
