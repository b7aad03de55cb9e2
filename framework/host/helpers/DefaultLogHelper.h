#pragma once

#include "engine/scene/Log.h"
#include "framework/core/ZellLog.h"

namespace ZellStage::Runtime {

/// Writes to the engine's log, where Debug is the same as Info.
class DefaultLogHelper final : public Base::Object, public ZellFramework::ZellLog::ILogHelper {
public:
    void Log(ZellFramework::ZellLogLevel level, std::string_view message) override;

    /// From now on, also copies the engine's whole log to a fresh "Logs/<date>.txt" in the persistent folder.
    void InitLogger();

private:
    void WriteDebugLog(Engine::Log::Level level, std::string_view text);

    std::string m_FullPath;
};

} // namespace ZellStage::Runtime
