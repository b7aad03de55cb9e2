#pragma once

#include "base/OrderedMap.h"
#include "framework/resource/manager/ResourceEventArgs.h"

#include <cstdint>

namespace GM {

enum class DownloadTaskStatus : std::uint8_t { Todo, Doing, Done, Error };

/// How far the download of one resource has come.
struct UpdateLengthData {
    int Length = 0;
    DownloadTaskStatus DownloadStatus = DownloadTaskStatus::Doing;
};

/// By the resource's full name.
using UpdateLengths = Base::OrderedMap<std::string, UpdateLengthData>;

[[nodiscard]] std::int64_t SumOf(const UpdateLengths& lengths);

/// Sets the bytes so far of a resource. False, with the warning "资源无效更新 '{0}' ", for one without an entry.
bool SetLength(UpdateLengths& lengths, const std::string& name, int length);
/// Forgets the bytes of an attempt that failed and will be tried again, as the next one starts from nothing. False,
/// with the same warning, for a resource without an entry.
bool ForgetAttempt(UpdateLengths& lengths, const std::string& name);

// The four events as an update in the visitor's sight takes them: the start-up's and an experience's loading screen.
// Each is true when the bytes have changed, and so the progress shown.

/// A new entry, or for a repeated start the line "重复更新资源 '{0}' " and its bytes back to 0.
bool TakeStart(UpdateLengths& lengths, const std::string& name);
/// Logged as an error once it will not be tried again, which keeps its bytes; otherwise as information, forgetting
/// them.
bool TakeFailure(UpdateLengths& lengths, const ZellFramework::ResourceUpdateFailureEventArgs& e);

/// The log line of a failed attempt.
[[nodiscard]] std::string Describe(const ZellFramework::ResourceUpdateFailureEventArgs& e);

/// Logs how the update of a group has ended.
void LogGroupResult(const std::string& groupName, bool result);

} // namespace GM
