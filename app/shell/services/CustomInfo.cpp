#include "app/shell/services/CustomInfo.h"

#include "base/Fields.h"
#include "framework/core/utility/Path.h"

#include <filesystem>

namespace GM {

std::string CustomInfo::ServiceUrl(const std::string& endpoint) const {
    return ZellFramework::Utility::Path::GetRegularPath((std::filesystem::path(ProgramPrePath) / endpoint).string());
}

void CustomInfo::DeclareFields(Base::Fields& fields) {
    fields("ProgramName", ProgramName);
    fields("ProgramKey", ProgramKey);
    fields("PublisherKey", PublisherKey);
    fields("ProgramPrePath", ProgramPrePath);
    fields("GetVersionUrl", GetVersionUrl);
    fields("GetWebVersionUrl", GetWebVersionUrl);
    fields("SetVersionUrl", SetVersionUrl);
    fields("GetCloudTokenUrl", GetCloudTokenUrl);
    fields("GetDrumIndex", GetDrumIndex);
    fields("GetQrCodeTex", GetQrCodeTex);
    fields("CloudUploadUrl", CloudUploadUrl);
    fields("AndroidAppUrl", AndroidAppUrl);
    fields("PosterPreUrl", PosterPreUrl);
    fields("DrumIndexSign", DrumIndexSign);
    fields("HomeWebUrl_Local", HomeWebUrl_Local);
    fields("ResGroup", ResGroup);
}

void StreamingConfig::DeclareFields(Base::Fields& fields) {
    fields("Platform_ID", Platform_ID);
}

} // namespace GM
