/*
 * Answers the framework's version queries: the game version is read from the application settings
 * at each call, and the internal version is always 0.
 */
#pragma once

#include "engine/scene/Application.h"
#include "framework/core/Version.h"

namespace ZellStage::Runtime {

class DefaultVersionHelper final : public Base::Object, public ZellFramework::Version::IVersionHelper {
public:
    [[nodiscard]] std::string GameVersion() const override { return Engine::Application::Settings().version; }
    [[nodiscard]] int InternalGameVersion() const override { return 0; }
};

} // namespace ZellStage::Runtime
