/*
 * Fills the type registry in one call, so that code holding only a class name can get at these
 * types.
 */
#include "app/shell/services/Types.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/cache/CacheAssetComp.h"
#include "app/shell/services/tables/DataRows.h"
#include "app/shell/services/update/DownloadAgentHelpers.h"
#include "app/shell/services/web/WebRequestAgentHelpers.h"

namespace GM {

void RegisterServiceTypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<GameFacade, CustomDataComp, CacheAssetComp, EscapeKeyListener>();
    TypeRegistry::Register<ABDownloadAgentHelper, CloudDownloadAgentHelper, MultiWebRequestAgentHelper,
                           RawWebRequestAgentHelper>();
    // LoadDataTable builds the name of one of these from the table's kind and looks it up, so a
    // row class left out here makes its table be refused with a warning.
    TypeRegistry::Register<DRScene, DREntity, DRUIPanel, DRBGM, DRSound, DRUISound, DRDrum, DRFont, DRRichFont,
                           DRCharacter>();
}

} // namespace GM
