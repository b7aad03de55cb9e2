#pragma once

#include "framework/host/BaseComp.h"
#include "framework/resource/download/IDownloadAgentHelper.h"
#include "framework/resource/download/IDownloadManager.h"

namespace ZellStage::Runtime {

class BaseDownloadAgentHelper;

// Fired on the bus as MsgEvent::Download.
using ZellFramework::DownloadFailureEventArgs;
using ZellFramework::DownloadStartEventArgs;
using ZellFramework::DownloadSuccessEventArgs;
using ZellFramework::DownloadUpdateEventArgs;

struct DownloadPrepareEventArgs {
    std::string DownloadUri;
};

/// Fired by a helper whose transfer has finished but which waits to be told to complete; the helper is the sender.
struct DownloadFinallyEventArgs {
    /// The resource's full name, such as "Drum.dat".
    std::string Name;
};

/// The app's way to the download manager; IDownloadManager says what the operations do.
class DownloadComp final : public BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    [[nodiscard]] ZellFramework::IDownloadManager& Manager() const { return *m_DownloadManager; }

    [[nodiscard]] bool Paused() const { return Manager().Paused(); }
    void SetPaused(bool paused) { Manager().SetPaused(paused); }
    [[nodiscard]] int TotalAgentCount() const { return Manager().TotalAgentCount(); }
    [[nodiscard]] int FreeAgentCount() const { return Manager().FreeAgentCount(); }
    [[nodiscard]] int WorkingAgentCount() const { return Manager().WorkingAgentCount(); }
    [[nodiscard]] int WaitingTaskCount() const { return Manager().WaitingTaskCount(); }
    [[nodiscard]] float CurrentSpeed() const { return Manager().CurrentSpeed(); }

    [[nodiscard]] float Timeout() const { return Manager().Timeout(); }
    void SetTimeout(float seconds) { Manager().SetTimeout(m_Timeout = seconds); }
    [[nodiscard]] int FlushSize() const { return Manager().FlushSize(); }
    void SetFlushSize(int bytes) { Manager().SetFlushSize(m_FlushSize = bytes); }

    int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                    const Base::UserData& userData = {}, int priority = 0, std::string_view tag = {}) {
        return Manager().AddDownload(downloadPath, downloadUri, userData, priority, tag);
    }
    bool RemoveDownload(int serialId) { return Manager().RemoveDownload(serialId); }
    int RemoveDownloads(std::string_view tag) { return Manager().RemoveDownloads(tag); }
    int RemoveAllDownloads() { return Manager().RemoveAllDownloads(); }

    [[nodiscard]] ZellFramework::TaskInfo GetDownloadInfo(int serialId) const {
        return Manager().GetDownloadInfo(serialId);
    }
    [[nodiscard]] std::vector<ZellFramework::TaskInfo> GetDownloadInfos(std::string_view tag) const {
        return Manager().GetDownloadInfos(tag);
    }
    [[nodiscard]] std::vector<ZellFramework::TaskInfo> GetAllDownloadInfos() const {
        return Manager().GetAllDownloadInfos();
    }

    /// The floor of speed of every helper's transfers from now on; see LowSpeedLimit.
    void SetLowSpeedLimit(const ZellFramework::LowSpeedLimit& limit);

    /// One more agent, for the rest of the run.
    void AddDownloadAgentHelper();
    /// In the order in which they were made.
    [[nodiscard]] std::vector<BaseDownloadAgentHelper*> GetAllDownloadAgentHelpers() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    std::string m_DownloadAgentHelperTypeName = "ZellStage.Runtime.EngineWebRequestDownloadAgentHelper";
    int m_DownloadAgentHelperCount = 3;
    float m_Timeout = ZellFramework::IDownloadManager::DefaultTimeout;
    int m_FlushSize = ZellFramework::IDownloadManager::OneMegaBytes;
    ZellFramework::LowSpeedLimit m_LowSpeedLimit;

    Base::Ref<ZellFramework::IDownloadManager> m_DownloadManager;
};

} // namespace ZellStage::Runtime
