#pragma once

#include <functional>
#include <string_view>

namespace Bench {

/// Measures `step`, which runs one drawn frame in the window of InstallFrameWindow, and prints two rows in
/// milliseconds against `referenceSeconds` (see ReferenceFrame.h): NAME, the whole frame, and NAME-own, what is left
/// without the driver's drawing. True if both are within their limits.
bool PrintFrameRows(std::string_view name, double referenceSeconds, const std::function<void()>& step);

/// Prints NAME-allocations: those of our own code, on this thread, in frames where nothing should change.
bool PrintFrameAllocations(std::string_view name, const std::function<void()>& step);

} // namespace Bench
