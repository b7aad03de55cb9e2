#include "framework/resource/download/DownloadManager.h"

namespace ZellFramework {

void DownloadManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TaskPool.Update(elapseSeconds, realElapseSeconds);
    m_DownloadCounter.Update(realElapseSeconds);
}

void DownloadManager::Shutdown() {
    m_TaskPool.Shutdown();
    m_DownloadCounter.Reset();
}

void DownloadManager::AddDownloadAgentHelper(IDownloadAgentHelper* helper) {
    m_TaskPool.AddAgent(std::make_shared<DownloadAgent>(helper, *this, m_DownloadCounter));
}

TaskInfo DownloadManager::GetDownloadInfo(int serialId) const {
    return m_TaskPool.GetTaskInfo(serialId);
}

std::vector<TaskInfo> DownloadManager::GetDownloadInfos(std::string_view tag) const {
    return m_TaskPool.GetTaskInfos(tag);
}

std::vector<TaskInfo> DownloadManager::GetAllDownloadInfos() const {
    return m_TaskPool.GetAllTaskInfos();
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                                 const Base::UserData& userData, int priority, std::string_view tag) {
    Require(!downloadPath.empty(), "存放地址为空");
    Require(!downloadUri.empty(), "下载地址为空");
    Require(TotalAgentCount() > 0, "须事先新增下载代理器DownloadAgent");
    auto task = DownloadTask::Create({downloadPath, downloadUri, m_FlushSize, m_Timeout}, tag, priority, userData);
    const int serialId = task->SerialId();
    m_TaskPool.AddTask(std::move(task));
    return serialId;
}

} // namespace ZellFramework
