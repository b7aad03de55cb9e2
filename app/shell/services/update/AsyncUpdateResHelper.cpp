/*
 * Runs a group's update with a free download agent for each missing file and reports when the last
 * has arrived or failed. The base class drives the update and calls the hooks here: several only
 * log, OnUpdating makes room for the downloads, and OnFileSettled decides when the group is done.
 * A file counts as done on arrival, before it is stored.
 */
#include "app/shell/services/update/AsyncUpdateResHelper.h"

#include "app/shell/services/GameFacade.h"
#include "framework/resource/host/DownloadComp.h"

#include <algorithm>
#include <limits>

namespace GM {

AsyncUpdateResHelper::AsyncUpdateResHelper() : BaseUpdateResHelper(std::numeric_limits<float>::max()) {}

void AsyncUpdateResHelper::Shutdown() {
    AllResDownloadComplete.Clear();
    BaseUpdateResHelper::Shutdown();
}

void AsyncUpdateResHelper::OnUpToDate() {
    ZellDebug::Log("'{0}' 资源组已经是最新!", ResGroupName());
}

void AsyncUpdateResHelper::OnUpdating(int missingCount) {
    m_MissingCount = missingCount;
    const auto downloads = GameFacade::Download();
    // With 3 free agents and 5 missing files this adds 2. The loop relies on each added helper
    // giving one more free agent.
    while (downloads->FreeAgentCount() < missingCount) {
        downloads->AddDownloadAgentHelper();
    }
}

void AsyncUpdateResHelper::OnFileStarted(const std::string& name) {
    ZellDebug::Log("资源 '{0}' 加入新队列", name);
}

void AsyncUpdateResHelper::OnFileArrived(const std::string& name) {
    ZellDebug::Log("'{0}' 资源下载完(未回调success)，未保存本地", name);
}

void AsyncUpdateResHelper::OnFileStored(const std::string& name) {
    ZellDebug::Log("'{0}' 资源更新完成", name);
}

void AsyncUpdateResHelper::OnStrayFileStored(const std::string& name) {
    OnFileStored(name);
    ZellDebug::LogWarning(" '{0}' 资源更新完成,但不归属本辅助器", name);
}

void AsyncUpdateResHelper::OnFileFailed(const std::string& name) {
    ZellDebug::Log("'{0}' 资源下载失败,标记状态", name);
}

void AsyncUpdateResHelper::OnFileSettled() {
    const auto count = [this](DownloadTaskStatus status) {
        return std::ranges::count_if(Files(), [&](const auto& file) { return file.second.DownloadStatus == status; });
    };
    // A file that has not started, or is between two attempts, has no entry.
    const auto failed = count(DownloadTaskStatus::Error);
    // With 5 missing, 3 done and 1 failed make 4, so it waits; one more arrival makes 5 and raises
    // false.
    if (count(DownloadTaskStatus::Done) + failed < m_MissingCount) {
        return;
    }
    // A copy, since a handler may shut the helper down, which clears the name.
    const std::string groupName = ResGroupName();
    if (failed == 0) {
        ZellDebug::Log("'{0}' 资源组已下载完数据,未保存本地", groupName);
    } else {
        ZellDebug::LogError("'{0}' 资源组部分资源更新失败", groupName);
    }
    AllResDownloadComplete.Raise(groupName, failed == 0);
}

TestUpdateResHelper::TestUpdateResHelper() {
    const auto forward = [this](const std::string& groupName, const std::string& /*sizeText*/, float progress) {
        ResUpdateChanged.Raise(groupName, progress);
    };
    // Qualified, because this class's own signal of that name hides the base one.
    AsyncUpdateResHelper::ResUpdateChanged.Add(this, forward);
}

} // namespace GM
