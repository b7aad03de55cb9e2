#pragma once

#include "framework/resource/host/webrequest/EngineWebRequestAgentHelper.h"

namespace GM {

struct LoadCacheAssetInfo;

/// Sends whatever is posted as it stands, typed as JSON.
class RawWebRequestAgentHelper : public ZellStage::Runtime::EngineWebRequestAgentHelper {
protected:
    std::optional<Engine::HttpRequest> MakeRequest(const std::string& uri, const std::optional<Base::Bytes>& postData,
                                                   const ZellStage::Runtime::WWWFormInfo& info) override;
};

/// The same, and for CacheAssetComp turns a reply into the picture, object or sound that its request asks for.
/// A reply that is no such thing fails the request.
class MultiWebRequestAgentHelper final : public RawWebRequestAgentHelper {
public:
    void Reset() override;

protected:
    std::optional<Engine::HttpRequest> MakeRequest(const std::string& uri, const std::optional<Base::Bytes>& postData,
                                                   const ZellStage::Runtime::WWWFormInfo& info) override;
    Base::Bytes TakeReply(const Base::Bytes& body) override;

private:
    std::shared_ptr<LoadCacheAssetInfo> m_LoadCacheAssetInfo;
};

} // namespace GM
