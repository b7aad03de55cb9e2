#pragma once

#include "app/shell/services/CustomInfo.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/host/BaseComp.h"

namespace GM {

/// Installed in the runtime, it stands in for the configuration text of the first scene.
struct ConfigOverride final : Engine::Service {
    explicit ConfigOverride(std::string configText) : text(std::move(configText)) {}

    std::string text;
};

/// The app's configuration, and what the first scene gives it to show before any resource has been downloaded.
class CustomDataComp final : public ZellStage::Runtime::BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// Parses the configuration text. A failure is logged.
    void InitBuildInfo();
    /// Starts to read "Config.txt". A failure is logged.
    void InitStreamingConfig();

    /// Null until they have been read.
    [[nodiscard]] const CustomInfo* Config() const { return m_CustomInfo ? &*m_CustomInfo : nullptr; }
    [[nodiscard]] const GM::StreamingConfig* StreamingConfig() const {
        return m_StreamingConfig ? &*m_StreamingConfig : nullptr;
    }

    /// The first scene's camera and event system, which stand by while an experience's scene brings its own.
    /// Either may be null; the two setters then do nothing.
    [[nodiscard]] Engine::SceneObject* DefaultCamera() const { return m_DefaultCamera; }
    [[nodiscard]] Engine::SceneObject* DefaultEventSys() const { return m_DefaultEventSys; }
    void SetDefaultCameraActive(bool active) const;
    void SetDefaultEventSysActive(bool active) const;

    /// Each has a canvas of its own, and may be null.
    [[nodiscard]] const Engine::Template* ResUpdatePanelTemplate() const { return m_UpdateResourcePanelTemplate.get(); }
    [[nodiscard]] const Engine::Template* LoadingPanelVTemplate() const { return m_LoadingPanelVTemplate.get(); }
    [[nodiscard]] const Engine::Template* PrivacyPanelVTemplate() const { return m_PrivacyPanelVTemplate.get(); }

private:
    void OnStreamingConfigLoaded(const std::string& path, const Base::Bytes& bytes, float duration,
                                 const Base::UserData& userData);

    Base::Ref<Engine::SceneObject> m_DefaultCamera;
    Base::Ref<Engine::SceneObject> m_DefaultEventSys;
    std::shared_ptr<Engine::TextAsset> m_CustomInfoTextAsset;
    std::shared_ptr<Engine::Template> m_UpdateResourcePanelTemplate;
    std::shared_ptr<Engine::Template> m_LoadingPanelVTemplate;
    std::shared_ptr<Engine::Template> m_PrivacyPanelVTemplate;

    std::optional<CustomInfo> m_CustomInfo;
    std::optional<GM::StreamingConfig> m_StreamingConfig;
};

} // namespace GM
