/*
 * Prepares the uploader from the configuration and shows the release panel for as long as the
 * procedure lasts. Everything the panel's rows rely on is set up before the panel is created.
 */
#include "tools/release/CloudABUploadProcedure.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "engine/scene/Application.h"
#include "tools/release/ABComp.h"
#include "tools/upload/CloudUploader.h"

namespace GM {
namespace {

// The signing function holds its own copy of the key, so it does not depend on the configuration
// object staying alive.
void ConfigureUploader(const CustomInfo& config) {
    CloudUploader& uploader = CloudUploader::Instance();
    uploader.SetUploadURL(config.CloudUploadUrl);
    uploader.SetDefaultTokenURL(ABComp::GetCloudTokenUrl());
    uploader.SetAccount({config.ProgramName, [key = config.PublisherKey](WebRequestExtension::Parameters members) {
                             return WebRequestExtension::SignedBody(std::move(members), key);
                         }});
}

} // namespace

void CloudABUploadProcedure::OnEnter() {
    const auto ab = GameFacade::AB();
    // A scene without ABComp has no template either.
    if (ab == nullptr || ab->OperatePanelTemplate() == nullptr) {
        ZellDebug::LogError("未设置操作界面UI预制体");
        GameFacade::Shutdown(TypeShutdown::Quit);
        return;
    }
    // Runs before Config is read. If there is still no configuration, the uploader is left as it
    // is; the program name is then empty, and the panel keeps its upload button disabled.
    GameFacade::CustomData()->InitBuildInfo();
    if (const CustomInfo* config = GameFacade::CustomData()->Config()) {
        ConfigureUploader(*config);
    }
    // An upload goes on while the operator works in another window.
    Engine::Application::SetRunsInBackground(true);

    ZellDebug::Info("当前OutputFullPath:{0}", ab->OutputFullPath());
    ZellDebug::Info("当前PrePath:{0}", ab->UploadPrePath());
    ZellDebug::Info("当前资源版本全称:{0}", ab->ResourceVersion());
    // Removes a panel left from an earlier entry, so there is at most one.
    Engine::Destroy(m_ABUploadCloudPanel);
    m_ABUploadCloudPanel = Engine::Instantiate(*ab->OperatePanelTemplate());
}

void CloudABUploadProcedure::OnLeave(bool /*isShutdown*/) {
    // The member is emptied in the same step, so a later OnEnter does not destroy the same panel
    // twice.
    Engine::Destroy(std::exchange(m_ABUploadCloudPanel, nullptr));
}

} // namespace GM
