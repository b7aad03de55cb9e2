#pragma once

#include "framework/core/ZellLog.h"

/// ZellLog under the names that the host components and the app use: `ZellDebug::LogError("'{0}' 不存在", name)`.
namespace ZellStage::Runtime::ZellDebug {

inline constexpr auto Log = ZellFramework::ZellLog::Debug;
inline constexpr auto Info = ZellFramework::ZellLog::Info;
inline constexpr auto LogWarning = ZellFramework::ZellLog::Warning;
inline constexpr auto LogError = ZellFramework::ZellLog::Error;

} // namespace ZellStage::Runtime::ZellDebug
