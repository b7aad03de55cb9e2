#pragma once

#include "engine/net/HttpRequest.h"
#include "framework/resource/host/download/BaseDownloadAgentHelper.h"

namespace ZellStage::Runtime {

/// Downloads with the engine's HTTP client. Only the body of a successful reply reaches the agent. The end of a
/// transfer is reported every frame until the helper is reset, which its agent does at once.
class EngineWebRequestDownloadAgentHelper : public BaseDownloadAgentHelper {
public:
    void Download(const std::string& uri, std::optional<ZellFramework::ByteRange> range,
                  const Base::UserData& userData) override;
    void Reset() override;

protected:
    void OnFrame() override;
    void OnDestroy() override { m_Request.reset(); }

    /// Every frame once the whole body has come.
    virtual void OnTransferred() { RaiseComplete(); }

    /// Whether the agent has subscribed to all four of this helper's signals; nothing may be fetched until then.
    [[nodiscard]] bool HasAllHandlers() const;
    [[nodiscard]] bool IsTransferring() const { return m_Request && !m_Request->IsDone(); }
    /// The whole body has come.
    [[nodiscard]] bool IsTransferred() const { return m_Request && m_Request->IsDone() && !m_Request->Failed(); }
    void RaiseComplete();

private:
    void OnChunk(Base::ByteView chunk);
    /// Makes the partial file fit the reply to a range request, or fails the download. False if it is over.
    bool AlignWithReply();

    std::optional<Engine::HttpRequest> m_Request;
    /// Where the reply was asked to begin, until that has been checked.
    std::optional<std::int64_t> m_UncheckedStart;
};

} // namespace ZellStage::Runtime
