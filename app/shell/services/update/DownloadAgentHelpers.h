#pragma once

#include "app/shell/services/update/IABDownload.h"
#include "framework/resource/host/download/EngineWebRequestDownloadAgentHelper.h"

namespace GM {

/// Fetches each resource from where the cloud resource map says that it is.
class CloudDownloadAgentHelper : public ZellStage::Runtime::EngineWebRequestDownloadAgentHelper {
public:
    void Download(const std::string& uri, std::optional<ZellFramework::ByteRange> range,
                  const Base::UserData& userData) override;
    /// Reports a transfer that it cuts short as an error.
    void Reset() override;
};

/// Redirects in the same way, and holds what it redirected back; see IABDownload.
class ABDownloadAgentHelper final : public ZellStage::Runtime::EngineWebRequestDownloadAgentHelper, public IABDownload {
public:
    void Download(const std::string& uri, std::optional<ZellFramework::ByteRange> range,
                  const Base::UserData& userData) override;
    void Reset() override;

    [[nodiscard]] const std::string& ABResourceName() const override { return m_ABResName; }
    [[nodiscard]] bool IsABAsset() const override { return !m_ABResName.empty(); }
    [[nodiscard]] bool IsDone() const override { return IsTransferred(); }
    void ForceStopDownload() override;
    void InvokeCompleteCallback() override;
    void StopFireCompleteEvent() override { m_CanFireCompleteEvent = false; }
    void ResumeFireCompleteEvent() override { m_CanFireCompleteEvent = true; }

protected:
    void OnTransferred() override;

private:
    std::string m_ABResName;
    bool m_CanFireCompleteEvent = true;
};

} // namespace GM
