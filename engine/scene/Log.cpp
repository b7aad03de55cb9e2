/*
 * Prints messages to standard error and passes them to listeners, with one recursive mutex round
 * both. Every message goes through Write, which prints first, if the level allows, and then raises
 * the signal. Print turns colour tags into terminal codes or drops them, while listeners get the
 * text as it was written.
 */
#include "engine/scene/Log.h"

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Signal.h"
#include "engine/scene/Math.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

struct State {
    // Recursive, because a listener may log or change the listeners while Write holds the lock on
    // the same thread.
    std::recursive_mutex mutex;
    Base::Signal<Level, std::string_view> written;
    Level printLevel = Level::Info;
    bool notifying = false; ///< A listener's own messages are printed but not heard, or it might never stop.
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kPlainInk = "\x1b[39m";

// An unknown colour gives no code, so its tag vanishes and the text keeps the current ink. For
// "red" the channels 1, 0, 0 become 255;0;0.
std::string Ink(std::string_view html) {
    const auto color = Color::Parse(html);
    if (!color) {
        return {};
    }
    const glm::ivec4 bytes = glm::round(color->ToVec4() * 255.0F);
    return Base::Format("\x1b[38;2;{0};{1};{2}m", bytes.r, bytes.g, bytes.b);
}

enum class Markup { Strip, Render };

std::string Translate(std::string_view text, Markup markup) {
    std::string result;
    while (!text.empty()) {
        // A tag counts only from its opening to the next '>'. Without one, as in "<color=red", the
        // characters are copied as plain text.
        const std::size_t tagEnd = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            result += markup == Markup::Render ? Ink(text.substr(kOpen.size(), tagEnd - kOpen.size())) : "";
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kClose)) {
            // Goes back to the terminal's default ink and not to an outer tag's colour: after a
            // blue tag closes inside a red one, the rest is plain.
            result += markup == Markup::Render ? kPlainInk : "";
            text.remove_prefix(kClose.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

void Print(Level level, std::string_view text) {
    static const bool kOnTerminal = isatty(STDERR_FILENO) != 0;
    // Indexed by Level, so the order must match. The labels use the same mark-up as messages and
    // are translated with them.
    constexpr std::string_view kLabels[] = {"", "<color=orange>warning:</color> ", "<color=red>error:</color> "};
    std::string line(kLabels[static_cast<int>(level)]);
    line = Translate(line.append(text), kOnTerminal ? Markup::Render : Markup::Strip);
    // Resets the ink in case the message left a tag open, which would colour later output.
    line.append(kOnTerminal ? kPlainInk : "").append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(Level level, std::string_view text) {
    auto& state = Base::Immortal<State>();
    const std::lock_guard lock(state.mutex);
    if (level >= state.printLevel) {
        Print(level, text);
    }
    // An exception from a listener is logged by Guard while the flag is still up, so that error is
    // printed but not raised again. Guard lets nothing out, so the flag always comes down.
    if (!std::exchange(state.notifying, true)) {
        Guard([&] { state.written.Raise(level, text); });
        state.notifying = false;
    }
}

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

void AddListener(const Listener& listener) {
    auto& state = Base::Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.written.Add(listener);
}

void RemoveListener(const Listener& listener) {
    auto& state = Base::Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.written.Remove(listener);
}

void SetPrintLevel(Level level) {
    auto& state = Base::Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.printLevel = level;
}

std::string WithoutMarkup(std::string_view text) {
    return Translate(text, Markup::Strip);
}

} // namespace Engine::Log
