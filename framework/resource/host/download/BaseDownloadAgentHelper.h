#pragma once

#include "engine/scene/Component.h"
#include "framework/resource/download/IDownloadAgentHelper.h"

namespace ZellStage::Runtime {

/// What DownloadComp's setting may name.
class BaseDownloadAgentHelper : public Engine::Component, public ZellFramework::IDownloadAgentHelper {
public:
    static constexpr int RangeNotSatisfiableErrorCode = 416;

    /// For the transfers that start afterwards.
    void SetLowSpeedLimit(const ZellFramework::LowSpeedLimit& limit) { m_LowSpeedLimit = limit; }
    [[nodiscard]] const ZellFramework::LowSpeedLimit& GetLowSpeedLimit() const { return m_LowSpeedLimit; }

private:
    ZellFramework::LowSpeedLimit m_LowSpeedLimit;
};

} // namespace ZellStage::Runtime
