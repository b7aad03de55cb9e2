#pragma once

#include "app/shell/services/web/WebRequestExtension.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {

/// A chain of steps for one platform, which ends exactly once. Destroying it abandons whatever is under way.
class ServiceJob : public Base::Object {
public:
    /// With the error, which has been logged, or an empty text for success. It must not destroy the job.
    using Ended = Base::Delegate<void(const std::string& error)>;

    ServiceJob(std::string platform, const Ended& ended);
    ServiceJob(const ServiceJob&) = delete;
    ServiceJob& operator=(const ServiceJob&) = delete;
    ~ServiceJob() override;

    /// Whether releases go to the test channel, which visitors' apps do not ask for.
    [[nodiscard]] static bool UsesTestPath();

protected:
    using ReplyHandler = std::function<void(Base::ByteView reply)>;

    [[nodiscard]] const std::string& Platform() const { return m_Platform; }
    [[nodiscard]] bool HasEnded() const { return m_HasEnded; }

    /// One request at a time. An empty reply, one longer than `maxReplyBytes`, or an exception from the handler, fails
    /// the job with `errorFormat`, in which {0} is the reason and {1} the platform.
    void Get(const std::string& address, std::size_t maxReplyBytes, std::string_view errorFormat, ReplyHandler handler);
    /// Whose key signs a request: reading is the app's, registering a version the publisher's.
    enum class Signer { App, Publisher };
    /// Adds the members that every version request has, a nonce (a fresh one for each of the publisher's requests, as
    /// the service takes each of those once), and the signature. A reply is kept up to `kMaxRecordBytes`. Returns the
    /// JSON without the signature, for the log.
    std::string PostSigned(const std::string& address, Signer signer, WebRequestExtension::Parameters members,
                           std::string_view errorFormat, ReplyHandler handler);

    void Succeed() { End({}); }
    /// Logs the error and ends the job, unless it has ended already.
    void Fail(const std::string& error);

private:
    void OnWebRequestSuccess(Base::Object* sender, const ZellFramework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(Base::Object* sender, const ZellFramework::WebRequestFailureEventArgs& e);
    void End(const std::string& error);

    std::string m_Platform;
    Ended m_Ended;
    bool m_HasEnded = false;

    std::optional<int> m_RequestId;
    std::string m_ErrorFormat;
    ReplyHandler m_OnReply;
};

} // namespace GM
