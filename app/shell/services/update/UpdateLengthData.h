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

/// The log line of a failed attempt.
[[nodiscard]] std::string Describe(const ZellFramework::ResourceUpdateFailureEventArgs& e);

/// Logs how the update of a group has ended.
void LogGroupResult(const std::string& groupName, bool result);

} // namespace GM
