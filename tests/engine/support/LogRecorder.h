#pragma once

#include "engine/scene/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Keeps what the engine's log is told while it lives, without mark-up. Any thread.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The errors since the last call.
    std::vector<std::string> TakeErrors();
    /// The messages of every level since the last call.
    std::vector<std::string> TakeLines();
    /// Whether a message that has not been taken holds that text.
    [[nodiscard]] bool Contains(std::string_view text) const;

private:
    void OnMessage(Engine::Log::Level level, std::string_view text);

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Lines;
};

} // namespace Testing
