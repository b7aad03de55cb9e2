/*
 * Holds the objects and templates that the first scene supplies, and reads two JSON
 * configurations. InitBuildInfo parses its text during the call, while InitStreamingConfig only
 * requests a file, whose content arrives later in OnStreamingConfigLoaded. Failures in either are
 * logged and not passed on, so callers cannot tell from the call that a configuration is missing.
 */
#include "app/shell/services/CustomDataComp.h"

#include "app/shell/services/GameFacade.h"
#include "framework/core/utility/Json.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

using ZellFramework::Utility::Json::ToObject;

void CustomDataComp::DeclareFields(Base::Fields& fields) {
    fields("defaultCamera", m_DefaultCamera);
    fields("defaultEventSys", m_DefaultEventSys);
    fields("customInfoTextAsset", m_CustomInfoTextAsset);
    fields("updateResourcePanelTemplate", m_UpdateResourcePanelTemplate);
    fields("loadingPanelVTemplate", m_LoadingPanelVTemplate);
    fields("privacyPanelVTemplate", m_PrivacyPanelVTemplate);
}

void CustomDataComp::InitBuildInfo() {
    std::string_view text = m_CustomInfoTextAsset ? m_CustomInfoTextAsset->Text() : "";
    // An override service wins even over an asset that is set, and an empty override counts as an
    // empty configuration.
    if (const auto* replacement = Engine::FindService<ConfigOverride>()) {
        text = replacement->text;
    }
    if (text.empty()) {
        ZellDebug::LogError("未设置有配置文件Config,或者配置文件内容为空");
        return;
    }
    try {
        // Parsing can fail in two ways: by giving no value, or by throwing, in which case the
        // assignment does not happen and m_CustomInfo keeps what it had.
        m_CustomInfo = ToObject<std::optional<CustomInfo>>(text);
        if (!m_CustomInfo) {
            ZellDebug::LogError("解析自定义配置Json文件失败");
        }
    } catch (const std::exception& error) {
        ZellDebug::LogError("解析自定义配置Json文件失败，原因：{0}", error);
    }
}

void CustomDataComp::InitStreamingConfig() {
    const auto onFailure = [](const std::string& path, const std::string& message, const Base::UserData&) {
        ZellDebug::LogError("StreamingConfig文件'{0}'加载失败:{1}", path, message);
    };
    GameFacade::Resource()->LoadBytes(
        Engine::Application::Settings().streamingFolder + "/Config.txt",
        ZellFramework::LoadBytesCallbacks({this, &CustomDataComp::OnStreamingConfigLoaded}, onFailure), this);
}

void CustomDataComp::OnStreamingConfigLoaded(const std::string& path, const Base::Bytes& bytes, float /*duration*/,
                                             const Base::UserData& /*userData*/) {
    try {
        // If the parse throws, m_StreamingConfig is left as it was, and the line that reads it is
        // skipped.
        m_StreamingConfig = ToObject<GM::StreamingConfig>(Base::AsText(bytes));
        ZellDebug::Info("设备ID: {0}", m_StreamingConfig->Platform_ID);
    } catch (const std::exception& error) {
        ZellDebug::LogError("加载 {0} 失败,原因: {1}", path, error);
    }
}

void CustomDataComp::SetDefaultCameraActive(bool active) const {
    // A scene without a default camera is allowed; the call then does nothing. The event system
    // below is treated the same way.
    if (m_DefaultCamera) {
        m_DefaultCamera->SetActive(active);
    }
}

void CustomDataComp::SetDefaultEventSysActive(bool active) const {
    if (m_DefaultEventSys) {
        m_DefaultEventSys->SetActive(active);
    }
}

} // namespace GM
