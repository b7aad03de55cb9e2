/*
 * Carries out one web request at a time through a helper, and turns the outcome into the manager's
 * start, success and failure events. A request can end by a reply, an error, a timeout or a reset,
 * and all four pass through Finish, which lets only the first of them count.
 */
#include "framework/resource/webrequest/WebRequestAgent.h"

#include "framework/core/Require.h"

namespace ZellFramework {

Pooled<WebRequestTask> WebRequestTask::Create(Order order, std::string_view tag, int priority,
                                              const Base::UserData& userData) {
    static int serial = 0;
    Pooled<WebRequestTask> task = ReferencePool::Acquire<WebRequestTask>();
    task->Initialize(++serial, tag, priority, userData);
    task->m_Order = std::move(order);
    return task;
}

WebRequestAgent::WebRequestAgent(IWebRequestAgentHelper* helper, WebRequestEvents& events)
    : m_Helper(helper), m_Events(events) {
    Require(helper, "Web请求代理辅助器参数为null");
}

void WebRequestAgent::Initialize() {
    m_Helper->WebRequestAgentHelperComplete.Add(this, &WebRequestAgent::OnComplete);
    m_Helper->WebRequestAgentHelperError.Add(this, &WebRequestAgent::OnError);
}

StartTaskStatus WebRequestAgent::Start(WebRequestTask& task) {
    m_Task = &task;
    m_WaitTime = 0;
    const WebRequestTask::Order& order = task.GetOrder();
    m_Events.WebRequestStart.Raise({task.SerialId(), order.uri, task.UserData()});
    // A handler of the start event may have removed the request, which resets this agent, so
    // nothing is sent then.
    if (m_Task != nullptr) {
        m_Helper->Request(order.uri, order.postData, order.maxReplyBytes, task.UserData());
    }
    return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    m_WaitTime += realElapseSeconds;
    // Real time is counted, so a slowed or paused game clock does not stretch the timeout.
    if (m_Task != nullptr && m_WaitTime >= m_Task->GetOrder().timeout) {
        OnError({"Timeout"});
    }
}

void WebRequestAgent::Reset() {
    Finish();
    m_Task = nullptr;
}

void WebRequestAgent::Shutdown() {
    Reset();
    Expire(); // Which ends every subscription to the helper.
}

void WebRequestAgent::OnComplete(const WebRequestAgentHelperCompleteEventArgs& e) {
    // Finish comes first, so the task is done and the helper free before any handler runs;
    // removing the request from there raises nothing further.
    if (Finish()) {
        m_Events.WebRequestSuccess.Raise(
            {m_Task->SerialId(), m_Task->GetOrder().uri, e.WebResponseBytes, m_Task->UserData()});
    }
}

void WebRequestAgent::OnError(const WebRequestAgentHelperErrorEventArgs& e) {
    if (Finish()) {
        m_Events.WebRequestFailure.Raise(
            {m_Task->SerialId(), m_Task->GetOrder().uri, e.ErrorMessage, m_Task->UserData()});
    }
}

bool WebRequestAgent::Finish() {
    if (m_Task == nullptr || m_Task->Done()) {
        return false;
    }
    m_Task->SetDone(true);
    // The helper is held weakly and may be gone before the agent.
    if (m_Helper) {
        m_Helper->Reset();
    }
    return true;
}

} // namespace ZellFramework
