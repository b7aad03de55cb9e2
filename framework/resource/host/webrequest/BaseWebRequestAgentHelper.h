#pragma once

#include "engine/scene/Component.h"
#include "framework/resource/webrequest/IWebRequestAgentHelper.h"

namespace ZellStage::Runtime {

/// What WebRequestComp's setting may name. The user data of its requests is a WWWFormInfo.
class BaseWebRequestAgentHelper : public Engine::Component, public ZellFramework::IWebRequestAgentHelper {};

} // namespace ZellStage::Runtime
