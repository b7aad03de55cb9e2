#pragma once

#include "framework/resource/webrequest/IWebRequestAgentHelper.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

namespace ZellFramework {

class WebRequestTask final : public BaseTask {
public:
    struct Order {
        std::string uri;
        std::optional<Base::Bytes> postData;
        float timeout = 0;
        std::size_t maxReplyBytes = IWebRequestManager::DefaultMaxReplyBytes;
    };

    /// Serial ids count from 1 for as long as the program runs.
    [[nodiscard]] static Pooled<WebRequestTask> Create(Order order, std::string_view tag, int priority,
                                                       const Base::UserData& userData);

    [[nodiscard]] const Order& GetOrder() const { return m_Order; }
    [[nodiscard]] std::string Description() const override { return m_Order.uri; }
    void Clear() override { *this = {}; }

private:
    Order m_Order;
};

/// Drives one helper, and times its exchanges.
class WebRequestAgent final : public Base::Object, public ITaskAgent<WebRequestTask> {
public:
    /// The manager owns the events and the agent.
    WebRequestAgent(IWebRequestAgentHelper* helper, WebRequestEvents& events);

    [[nodiscard]] WebRequestTask* Task() const override { return m_Task; }
    void Initialize() override;
    StartTaskStatus Start(WebRequestTask& task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    void OnComplete(const WebRequestAgentHelperCompleteEventArgs& e);
    void OnError(const WebRequestAgentHelperErrorEventArgs& e);
    /// Ends the task in hand; false if it has ended or was removed.
    bool Finish();

    Base::Ref<IWebRequestAgentHelper> m_Helper;
    WebRequestEvents& m_Events;
    WebRequestTask* m_Task = nullptr;
    float m_WaitTime = 0;
};

} // namespace ZellFramework
