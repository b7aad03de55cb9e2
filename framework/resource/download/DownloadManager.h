#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/task/TaskPool.h"
#include "framework/resource/download/DownloadAgent.h"
#include "framework/resource/download/DownloadCounter.h"

namespace ZellFramework {

class DownloadManager final : public BaseManager, public IDownloadManager {
public:
    [[nodiscard]] int Priority() const override { return 9; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    [[nodiscard]] bool Paused() const override { return m_TaskPool.Paused(); }
    void SetPaused(bool paused) override { m_TaskPool.SetPaused(paused); }
    [[nodiscard]] int TotalAgentCount() const override { return m_TaskPool.TotalAgentCount(); }
    [[nodiscard]] int FreeAgentCount() const override { return m_TaskPool.FreeAgentCount(); }
    [[nodiscard]] int WorkingAgentCount() const override { return m_TaskPool.WorkingAgentCount(); }
    [[nodiscard]] int WaitingTaskCount() const override { return m_TaskPool.WaitingTaskCount(); }
    [[nodiscard]] int FlushSize() const override { return m_FlushSize; }
    void SetFlushSize(int bytes) override { m_FlushSize = bytes; }
    [[nodiscard]] float Timeout() const override { return m_Timeout; }
    void SetTimeout(float seconds) override { m_Timeout = seconds; }
    [[nodiscard]] float CurrentSpeed() const override { return m_DownloadCounter.CurrentSpeed(); }

    void AddDownloadAgentHelper(IDownloadAgentHelper* helper) override;

    [[nodiscard]] TaskInfo GetDownloadInfo(int serialId) const override;
    [[nodiscard]] std::vector<TaskInfo> GetDownloadInfos(std::string_view tag) const override;
    [[nodiscard]] std::vector<TaskInfo> GetAllDownloadInfos() const override;

    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, const Base::UserData& userData,
                    int priority, std::string_view tag) override;
    bool RemoveDownload(int serialId) override { return m_TaskPool.RemoveTask(serialId); }
    int RemoveDownloads(std::string_view tag) override { return m_TaskPool.RemoveTasks(tag); }
    int RemoveAllDownloads() override { return m_TaskPool.RemoveAllTasks(); }

private:
    DownloadCounter m_DownloadCounter{1, 10};
    TaskPool<DownloadTask> m_TaskPool;
    int m_FlushSize = OneMegaBytes;
    float m_Timeout = DefaultTimeout;
};

} // namespace ZellFramework
