/*
 * Turns each web request into a task with its own serial id and time limit, and hands it to the
 * pool, whose agents carry it out and report the result.
 */
#include "framework/resource/webrequest/WebRequestManager.h"

namespace ZellFramework {

void WebRequestManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TaskPool.Update(elapseSeconds, realElapseSeconds);
}

void WebRequestManager::AddWebRequestAgentHelper(IWebRequestAgentHelper* helper) {
    // The manager passes itself as the events, so agents raise its own signals and must not
    // outlive it.
    m_TaskPool.AddAgent(std::make_shared<WebRequestAgent>(helper, *this));
}

TaskInfo WebRequestManager::GetWebRequestInfo(int serialId) const {
    return m_TaskPool.GetTaskInfo(serialId);
}

std::vector<TaskInfo> WebRequestManager::GetWebRequestInfos(std::string_view tag) const {
    return m_TaskPool.GetTaskInfos(tag);
}

std::vector<TaskInfo> WebRequestManager::GetAllWebRequestInfos() const {
    return m_TaskPool.GetAllTaskInfos();
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::optional<Base::Bytes> postData,
                                     const Base::UserData& userData, int priority, std::string_view tag,
                                     std::size_t maxReplyBytes) {
    Require(!uri.empty(), "Web请求地址为null");
    // Without an agent the request would wait with nothing to run it.
    Require(TotalAgentCount() > 0, "Web请求代理为个数<=0");
    auto task = WebRequestTask::Create({uri, std::move(postData), m_Timeout, maxReplyBytes}, tag, priority, userData);
    // Read before the move, which leaves the task pointer empty.
    const int serialId = task->SerialId();
    m_TaskPool.AddTask(std::move(task));
    return serialId;
}

} // namespace ZellFramework
