#pragma once

#include "framework/resource/host/NetworkComp.h"

namespace ZellStage::Runtime {

/// A ping that gives up after about two seconds, and a post that leaves the reply to its last failure in
/// "PostErrorInfo.txt" in the caches folder. It has no sockets.
class DefaultNetworkHelper final : public BaseNetworkHelper {
public:
    [[nodiscard]] bool Connected() const override { return false; }
    void Connect(const std::string& ipAddress, int port, const Base::UserData& userData) override;
    void CheckPing(const std::string& ipAddress, const PingCallback& callback) override;
    void Post(const std::string& url, const Base::UserData& wwwForm, const PostCallback& callback) override;
};

} // namespace ZellStage::Runtime
