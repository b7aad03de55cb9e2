#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// What every benchmark shares. A row compares our code with a reference measured in the same run, so that the
/// machine's speed cancels out.
namespace Bench {

/// Prints "NAME ours reference ratio limit ok|short". True when ours / reference is within the limit.
bool PrintRow(std::string_view name, double ours, double reference, double limit);

/// A row for something that must not happen at all, such as an allocation; the reference and the limit are 0.
bool PrintZeroRow(std::string_view name, std::int64_t count);

/// Real seconds of one run.
[[nodiscard]] double Seconds(const std::function<void()>& work);

/// The shortest of several runs: the one that the rest of the machine disturbed least.
[[nodiscard]] double BestSeconds(int runs, const std::function<void()>& work);

} // namespace Bench
