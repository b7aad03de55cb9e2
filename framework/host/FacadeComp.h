#pragma once

#include "framework/host/BaseComp.h"

namespace ZellFramework {
class IResourceManager;
}

namespace ZellStage::Runtime {

/// What the facade asks of ResourceComp, which is in a later layer, when memory is short.
class IUnusedAssetUnloader {
public:
    virtual ~IUnusedAssetUnloader() = default;
    virtual void ForceUnloadUnusedAssets(bool performGCCollect) = 0;
};

/// The framework's entry: it installs the helpers and the app's settings, ticks the managers every frame, and shuts
/// them down when it is destroyed. Put it first in the first scene; what is logged before it exists is dropped.
class FacadeComp final : public BaseComp {
public:
    static constexpr float DefaultDpi = 96;

    void DeclareFields(Base::Fields& fields) override;

    /// Whether assets come straight from the unpacked content. Both modes start off unless the engine's editor flag is
    /// on.
    [[nodiscard]] bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool on) { m_EditorResourceMode = on; }
    [[nodiscard]] bool OffLineMode() const { return m_OffLineMode; }
    void SetOffLineMode(bool on) { m_OffLineMode = on; }

    /// What stands in for the resource manager in editor-resource mode.
    [[nodiscard]] ZellFramework::IResourceManager* EditorResourceHelper() const { return m_EditorResourceHelper; }
    void SetEditorResourceHelper(const Base::Ref<ZellFramework::IResourceManager>& helper) {
        m_EditorResourceHelper = helper;
    }

    [[nodiscard]] int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int framesPerSecond);
    [[nodiscard]] bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool runs);
    [[nodiscard]] bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool never);

    /// The engine's time scale; never below 0.
    [[nodiscard]] float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed);
    [[nodiscard]] bool IsGamePaused() const { return m_GameSpeed <= 0; }
    [[nodiscard]] bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
    /// Pauses do not nest: one resume ends any number of them.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed() { SetGameSpeed(1); }

    /// Destroys this object at the end of the frame. The app calls RunTimeFacade::Shutdown.
    void Shutdown();

    /// Releases every unused pooled object and asset.
    void OnLowMemory();

    /// Logs a change of resolution that the platform reports.
    void GetBase64(std::string_view text);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InstallHelpers();

    float m_GameSpeedBeforePause = 1;
    bool m_EditorResourceMode = true;
    bool m_OffLineMode = false;
    std::string m_VersionHelperTypeName = "ZellStage.Runtime.DefaultVersionHelper";
    std::string m_LogHelperTypeName = "ZellStage.Runtime.DefaultLogHelper";
    std::string m_CompressionHelperTypeName = "ZellStage.Runtime.DefaultCompressionHelper";
    std::string m_JsonHelperTypeName = "ZellStage.Runtime.DefaultJsonHelper";
    int m_FrameRate = 60;
    float m_GameSpeed = 1;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    Base::Ref<ZellFramework::IResourceManager> m_EditorResourceHelper;
};

} // namespace ZellStage::Runtime
