#pragma once

#include "engine/net/HttpRequest.h"
#include "framework/resource/host/webrequest/BaseWebRequestAgentHelper.h"

namespace ZellStage::Runtime {

struct WWWFormInfo;

/// Requests with the engine's HTTP client: a GET, a form post, or post data sent as URL-encoded text.
class EngineWebRequestAgentHelper : public BaseWebRequestAgentHelper {
public:
    void Request(const std::string& uri, const std::optional<Base::Bytes>& postData, std::size_t maxReplyBytes,
                 const Base::UserData& userData) override;
    void Reset() override { m_Request.reset(); }

protected:
    void OnFrame() override;
    void OnDestroy() override { m_Request.reset(); }

    /// With none, nothing is sent and the request runs into its time-out.
    [[nodiscard]] virtual std::optional<Engine::HttpRequest>
    MakeRequest(const std::string& uri, const std::optional<Base::Bytes>& postData, const WWWFormInfo& info);

    /// The bytes that a successful reply completes with. Throwing fails the request.
    [[nodiscard]] virtual Base::Bytes TakeReply(const Base::Bytes& body) { return body; }

private:
    std::optional<Engine::HttpRequest> m_Request;
};

} // namespace ZellStage::Runtime
