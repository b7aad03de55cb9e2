#pragma once

#include "engine/scene/Component.h"
#include "framework/resource/filesystem/IFileSystemManager.h"
#include "framework/resource/manager/IResourceHelper.h"

// What the helper types named in the settings of ResourceComp and FileSystemComp derive from.

namespace ZellStage::Runtime {

class BaseResourceHelper : public Engine::Component, public ZellFramework::IResourceHelper {};

class BaseLoadResourceAgentHelper : public Engine::Component, public ZellFramework::ILoadResourceAgentHelper {};

class BaseFileSystemHelper : public Engine::Component, public ZellFramework::IFileSystemHelper {};

} // namespace ZellStage::Runtime
