#pragma once

#include <cstdint>
#include <string>

namespace GM {

// How the progress of a download reads to the visitor. Both stop short of the whole until the last byte has come:
// a file that trickles in its last few kilobytes would otherwise read as done, at 100 % and at its whole size, while
// the visitor still waits for it.

/// `received` of `total` bytes, 0 to 1: 1 only once all have come, and until then at most 0.99, which the percentage
/// shows as "99%". 0 for a total of none.
[[nodiscard]] float ProgressOf(std::int64_t received, std::int64_t total);

/// "received/total" as sizes, such as "19.73M/19.74M". Until all have come, the first never reads as the second.
[[nodiscard]] std::string SizesOf(std::int64_t received, std::int64_t total);

} // namespace GM
