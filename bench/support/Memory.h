#pragma once

#include <functional>

/// This process's resident memory. Both first hand the heap's free pages back to the system.
namespace Bench {

[[nodiscard]] double ResidentMegabytes();

/// The most that is resident at any time during `work`.
[[nodiscard]] double PeakMegabytesOf(const std::function<void()>& work);

} // namespace Bench
