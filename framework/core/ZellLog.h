#pragma once

#include "base/Format.h"

#include <exception>
#include <memory>

namespace ZellFramework {

enum class ZellLogLevel : std::uint8_t { Debug, Info, Warning, Error };

/// The framework's log. Any thread. While no helper is installed, messages are dropped without being formatted.
///
///     ZellLog::Info(reply);                  // one argument is never a format, so it may hold braces
///     ZellLog::Error("'{0}' 不存在", name);  // see Base::Format
namespace ZellLog {

class ILogHelper {
public:
    virtual ~ILogHelper() = default;
    virtual void Log(ZellLogLevel level, std::string_view message) = 0;
};

/// Null removes the helper.
void SetLogHelper(std::shared_ptr<ILogHelper> helper);

void WriteMessage(ZellLogLevel level, const Base::FormatArg& message);
void WriteFormat(ZellLogLevel level, std::string_view format, std::span<const Base::FormatArg> args);

/// Writes at one level. Called like a function.
struct Writer {
    ZellLogLevel level;

    void operator()(const Base::FormatArg& message) const { WriteMessage(level, message); }

    template <class First, class... Rest>
    void operator()(std::string_view format, const First& first, const Rest&... rest) const {
        const Base::FormatArg args[] = {first, rest...};
        WriteFormat(level, format, args);
    }
};

inline constexpr Writer Debug{ZellLogLevel::Debug};
inline constexpr Writer Info{ZellLogLevel::Info};
inline constexpr Writer Warning{ZellLogLevel::Warning};
inline constexpr Writer Error{ZellLogLevel::Error};

/// Runs one step of a teardown. An error is logged instead of thrown, so that the remaining steps still run.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Error(error);
    }
}

} // namespace ZellLog
} // namespace ZellFramework
