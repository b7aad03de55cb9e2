/*
 * Collects log messages from construction to destruction, under one mutex because they may come
 * from several threads. OnMessage files each message as a line, and an error in a second list too,
 * so taking one list leaves the other as it was.
 */
#include "tests/engine/support/LogRecorder.h"

#include <algorithm>

namespace Testing {

LogRecorder::LogRecorder() {
    Engine::Log::AddListener({this, &LogRecorder::OnMessage});
}

LogRecorder::~LogRecorder() {
    // This must name the same object and method as the constructor did.
    Engine::Log::RemoveListener({this, &LogRecorder::OnMessage});
}

std::vector<std::string> LogRecorder::TakeErrors() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Errors, {});
}

std::vector<std::string> LogRecorder::TakeLines() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Lines, {});
}

bool LogRecorder::Contains(std::string_view text) const {
    const std::lock_guard lock(m_Mutex);
    return std::ranges::any_of(m_Lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogRecorder::OnMessage(Engine::Log::Level level, std::string_view text) {
    const std::lock_guard lock(m_Mutex);
    m_Lines.push_back(Engine::Log::WithoutMarkup(text));
    if (level == Engine::Log::Level::Error) {
        m_Errors.push_back(m_Lines.back());
    }
}

} // namespace Testing
