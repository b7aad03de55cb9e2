#pragma once

#include <cstdint>
#include <functional>

namespace Bench {

/// How often `work` calls operator new on this thread. Every benchmark has that operator replaced.
[[nodiscard]] std::int64_t CountAllocations(const std::function<void()>& work);

} // namespace Bench
