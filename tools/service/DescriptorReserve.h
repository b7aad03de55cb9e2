#pragma once

#include <cstddef>
#include <optional>

namespace Service {

/// Tells whether the process still has descriptors to spare, for the workers and the sender to open the files that
/// they serve and store, once a connection has been accepted: at most 256 of them, or an eighth of the process's limit.
/// Used by the gate's thread alone.
class DescriptorReserve {
public:
    /// Whether fewer than the reserve are free, now that `newest` has been accepted.
    [[nodiscard]] bool IsPast(int newest);

private:
    /// The descriptors that are not connections, as counted when the process was last seen near its limit.
    std::optional<std::size_t> m_Others;
};

} // namespace Service
