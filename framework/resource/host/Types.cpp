/*
 * Makes the resource layer's types known to the type registry in one call, beginning with those of
 * the framework layer beneath.
 */
#include "framework/resource/host/Types.h"

#include "framework/resource/Types.h"
#include "framework/resource/host/DatabaseComp.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/EditorResourceComp.h"
#include "framework/resource/host/FileSystemComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "framework/resource/host/WebRequestComp.h"
#include "framework/resource/host/datatable/DefaultDataTableHelper.h"
#include "framework/resource/host/download/EngineWebRequestDownloadAgentHelper.h"
#include "framework/resource/host/load/DefaultLoadResourceAgentHelper.h"
#include "framework/resource/host/load/DefaultResourceHelper.h"
#include "framework/resource/host/network/DefaultNetworkHelper.h"
#include "framework/resource/host/webrequest/EngineWebRequestAgentHelper.h"

namespace ZellStage::Runtime {

void RegisterResourceHostTypes() {
    ZellFramework::RegisterResourceTypes();
    Base::TypeRegistry::Register<DatabaseComp, DataTableComp, DownloadComp, NetworkComp, WebRequestComp>();
    Base::TypeRegistry::Register<EditorResourceComp, FileSystemComp, ResourceComp>();
    Base::TypeRegistry::Register<DefaultFileSystemHelper, DefaultLoadResourceAgentHelper, DefaultResourceHelper>();
    // Helpers are picked by type name in settings. WebRequestComp, for one, keeps the name of
    // EngineWebRequestAgentHelper as a string and passes it to Helper::CreateHelper, so a helper
    // that is renamed or moved to another namespace needs such strings changed along with it.
    Base::TypeRegistry::Register<DefaultDataTableHelper, DefaultNetworkHelper, EngineWebRequestAgentHelper,
                                 EngineWebRequestDownloadAgentHelper>();
}

} // namespace ZellStage::Runtime
