/*
 * Puts the web-request interface in front of a task pool that does the queueing, counting and
 * removing. The only setting kept beside the pool is the timeout given to new requests. At least
 * one agent helper has to be added before a request is, and Update has to be called regularly for
 * timeouts to be noticed.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/task/TaskPool.h"
#include "framework/resource/webrequest/WebRequestAgent.h"

namespace ZellFramework {

class WebRequestManager final : public BaseManager, public IWebRequestManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { m_TaskPool.Shutdown(); }

    [[nodiscard]] int TotalAgentCount() const override { return m_TaskPool.TotalAgentCount(); }
    [[nodiscard]] int FreeAgentCount() const override { return m_TaskPool.FreeAgentCount(); }
    [[nodiscard]] int WorkingAgentCount() const override { return m_TaskPool.WorkingAgentCount(); }
    [[nodiscard]] int WaitingTaskCount() const override { return m_TaskPool.WaitingTaskCount(); }
    [[nodiscard]] float Timeout() const override { return m_Timeout; }
    // A running request is not affected. With 0 a new one fails at its agent's first Update, as
    // the time waited only has to reach the limit.
    void SetTimeout(float seconds) override { m_Timeout = seconds; }

    void AddWebRequestAgentHelper(IWebRequestAgentHelper* helper) override;

    [[nodiscard]] TaskInfo GetWebRequestInfo(int serialId) const override;
    [[nodiscard]] std::vector<TaskInfo> GetWebRequestInfos(std::string_view tag) const override;
    [[nodiscard]] std::vector<TaskInfo> GetAllWebRequestInfos() const override;

    // The default arguments stand in IWebRequestManager alone, so a call through this type must
    // give all six.
    int AddWebRequest(const std::string& uri, std::optional<Base::Bytes> postData, const Base::UserData& userData,
                      int priority, std::string_view tag, std::size_t maxReplyBytes) override;
    bool RemoveWebRequest(int serialId) override { return m_TaskPool.RemoveTask(serialId); }
    int RemoveWebRequests(std::string_view tag) override { return m_TaskPool.RemoveTasks(tag); }
    int RemoveAllWebRequests() override { return m_TaskPool.RemoveAllTasks(); }

private:
    // As a member it is destroyed before the base classes, so the agents it holds go before the
    // signals they refer to.
    TaskPool<WebRequestTask> m_TaskPool;
    float m_Timeout = DefaultTimeout;
};

} // namespace ZellFramework
