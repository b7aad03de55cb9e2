#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "framework/core/task/BaseTask.h"

#include <vector>

namespace ZellFramework {

class IWebRequestAgentHelper;

struct WebRequestStartEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    Base::UserData UserData;
};

struct WebRequestSuccessEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::shared_ptr<const Base::Bytes> WebResponseBytes;
    Base::UserData UserData;

    /// Empty when the reply had no body.
    [[nodiscard]] Base::ByteView GetWebResponseBytes() const {
        return WebResponseBytes ? Base::ByteView(*WebResponseBytes) : Base::ByteView();
    }
};

struct WebRequestFailureEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct WebRequestEvents {
    Base::Signal<const WebRequestStartEventArgs&> WebRequestStart;
    Base::Signal<const WebRequestSuccessEventArgs&> WebRequestSuccess;
    /// Also for a reply with an error status.
    Base::Signal<const WebRequestFailureEventArgs&> WebRequestFailure;
};

/// Runs small exchanges whose whole reply is wanted in memory. Main thread only. Handlers may add and remove requests.
class IWebRequestManager : public WebRequestEvents {
public:
    static constexpr float DefaultTimeout = 30;
    /// The most bytes kept of a reply whose request names no bound: 256 MiB.
    static constexpr std::size_t DefaultMaxReplyBytes = std::size_t{256} << 20;

    virtual ~IWebRequestManager() = default;

    [[nodiscard]] virtual int TotalAgentCount() const = 0;
    [[nodiscard]] virtual int FreeAgentCount() const = 0;
    [[nodiscard]] virtual int WorkingAgentCount() const = 0;
    [[nodiscard]] virtual int WaitingTaskCount() const = 0;

    /// Real seconds from the start of an exchange to its failure. A request keeps the value that it was added with.
    [[nodiscard]] virtual float Timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;

    /// Adds an agent. The helper is held weakly.
    virtual void AddWebRequestAgentHelper(IWebRequestAgentHelper* helper) = 0;

    [[nodiscard]] virtual TaskInfo GetWebRequestInfo(int serialId) const = 0;
    [[nodiscard]] virtual std::vector<TaskInfo> GetWebRequestInfos(std::string_view tag) const = 0;
    [[nodiscard]] virtual std::vector<TaskInfo> GetAllWebRequestInfos() const = 0;

    /// Returns the serial id. A reply longer than `maxReplyBytes` fails the request, naming the bound, and no more of
    /// it than that is ever kept.
    virtual int AddWebRequest(const std::string& uri, std::optional<Base::Bytes> postData = {},
                              const Base::UserData& userData = {}, int priority = BaseTask::DefaultPriority,
                              std::string_view tag = {}, std::size_t maxReplyBytes = DefaultMaxReplyBytes) = 0;

    /// A removed request reports nothing more.
    virtual bool RemoveWebRequest(int serialId) = 0;
    virtual int RemoveWebRequests(std::string_view tag) = 0;
    virtual int RemoveAllWebRequests() = 0;
};

} // namespace ZellFramework
