#include "app/shell/procedures/home/ForcedUpdate.h"

#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "base/Text.h"
#include "engine/os/Desktop.h"
#include "framework/core/Require.h"

namespace GM::ForcedUpdate {
namespace {

void GoToStore(const Base::UserData& /*userData*/) {
    const std::string& link = GameFacade::CustomData()->Config()->AndroidAppUrl;
    if (link.empty()) {
        GameFacade::Shutdown(TypeShutdown::Quit);
    } else {
        Engine::Desktop::OpenUrl(link);
    }
}

} // namespace

bool IsTooOld(std::string_view appVersion, std::string_view latestVersion) {
    const auto appParts = Base::Text::Split(appVersion, '.');
    const auto latestParts = Base::Text::Split(latestVersion, '.');
    if (latestVersion.empty() || appParts.size() != latestParts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < appParts.size(); ++i) {
        const auto app = Base::Text::Parse<int>(appParts[i]);
        const auto latest = Base::Text::Parse<int>(latestParts[i]);
        ZellFramework::Require(app && latest, "无法比较版本号 '{0}' 和 '{1}'", appVersion, latestVersion);
        if (app != latest) {
            return app < latest;
        }
    }
    return false;
}

void Offer(LoadingPanelV* panel) {
    ZellDebug::LogError(">>>>版本过时,需要更新");
    if (panel != nullptr) {
        panel->OpenDialog2({.Mode = 1,
                            .Title = "校验版本",
                            .Message = "版本过低,请前往APP商城更新!",
                            .ConfirmText = "确定",
                            .OnClickConfirm = GoToStore});
    }
}

} // namespace GM::ForcedUpdate
