/*
 * Maps the two configuration texts onto structs, builds service addresses and rejects a
 * configuration that cannot work. Each DeclareFields pairs a member's name in the text with its
 * storage. Check takes its list of known names from a default CustomInfo, so a field declared
 * there is checked for its kind without further code.
 */
#include "app/shell/services/CustomInfo.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "framework/core/utility/Path.h"

#include <filesystem>

namespace GM {

std::string CustomInfo::ServiceUrl(const std::string& endpoint) const {
    // The path join supplies a missing separator: "base" and "list" give "base/list" before
    // GetRegularPath.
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

void CustomInfo::Check(const Base::Value& config, std::string_view firstScene) {
    // Without the first three nothing can sign a request or reach the service; without the rest the visit cannot ask
    // for its version, show its page or name what to download.
    constexpr std::pair<std::string_view, std::string_view> kNeeded[] = {
        {"ProgramName", "a text"},
        {"ProgramKey", "a text"},
        {"ProgramPrePath", "a text"},
        {"GetVersionUrl", "a text"},
        {"GetWebVersionUrl", "a text"},
        {"HomeWebUrl_Local", "a text"},
        {"ResGroup", "a list of lists of texts"},
    };
    // Counts the leading entries of kNeeded, so the order of that table matters: a new entry among
    // the first three changes what every scene must have.
    constexpr std::size_t kNeededByEveryScene = 3;
    const Base::Value declared = Base::ToValue(CustomInfo());
    Base::Value known = Base::Value::Map();
    for (const std::string& name : declared.Keys()) {
        if (const Base::Value* member = config.Find(name)) {
            known.Set(name, *member);
        }
    }
    // Only the conversion's errors matter here; its result is dropped. It runs before the search
    // for missing members, so a wrong kind is reported first.
    std::ignore = Base::FromValue<CustomInfo>(known, Base::FieldContext::Mode::Strict);
    const std::size_t needed = firstScene == "Launcher" ? std::size(kNeeded) : kNeededByEveryScene;
    for (const auto& [name, kind] : std::span(kNeeded).first(needed)) {
        // Tests presence alone: a member that is there but empty passes.
        if (known.Find(name) == nullptr) {
            throw Base::Error(Base::Format("{0} is missing: it should be {1}", name, kind));
        }
    }
}

void StreamingConfig::DeclareFields(Base::Fields& fields) {
    fields("Platform_ID", Platform_ID);
}

} // namespace GM
