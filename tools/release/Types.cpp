/*
 * Enters the release tool's types in the type registry, which gets just the types listed in this
 * call.
 */
#include "tools/release/Types.h"

#include "tools/release/ABComp.h"
#include "tools/release/ABPlatformHelper.h"
#include "tools/release/ABUploadCloudPanel.h"
#include "tools/release/CloudABUploadProcedure.h"

namespace GM {

void RegisterReleaseTypes() {
    Base::TypeRegistry::Register<ABComp, ABPlatformHelper, ABUploadCloudPanel, CloudABUploadProcedure>();
}

} // namespace GM
