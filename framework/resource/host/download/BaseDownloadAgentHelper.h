#pragma once

#include "engine/scene/Component.h"
#include "framework/resource/download/IDownloadAgentHelper.h"

namespace ZellStage::Runtime {

/// What DownloadComp's setting may name.
class BaseDownloadAgentHelper : public Engine::Component, public ZellFramework::IDownloadAgentHelper {
public:
    static constexpr int RangeNotSatisfiableErrorCode = 416;
};

} // namespace ZellStage::Runtime
