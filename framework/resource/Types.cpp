#include "framework/resource/Types.h"

#include "framework/resource/datatable/DataTableManager.h"
#include "framework/resource/download/DownloadManager.h"
#include "framework/resource/filesystem/FileSystemManager.h"
#include "framework/resource/manager/ResourceManager.h"
#include "framework/resource/webrequest/WebRequestManager.h"

namespace ZellFramework {

void RegisterResourceTypes() {
    Base::TypeRegistry::Register<DataTableManager, DownloadManager, FileSystemManager, ResourceManager,
                                 WebRequestManager>();
}

} // namespace ZellFramework
