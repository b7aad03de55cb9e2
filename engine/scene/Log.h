#pragma once

#include "base/Delegate.h"

#include <exception>
#include <string>
#include <string_view>

/// The log goes to standard error. `<color=...>` mark-up is rendered on a terminal and stripped elsewhere. Any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Hears every message, mark-up included, on the thread that wrote it and one at a time.
using Listener = Base::Delegate<void(Level, std::string_view)>;
void AddListener(const Listener& listener);
void RemoveListener(const Listener& listener);

/// Messages below this level reach the listeners but not standard error.
void SetPrintLevel(Level level);

[[nodiscard]] std::string WithoutMarkup(std::string_view text);

/// Runs `action`; an exception that leaves it is logged as an error, and ends only that call.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

} // namespace Engine::Log
