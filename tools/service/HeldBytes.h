#pragma once

#include <atomic>
#include <cstddef>

namespace Service {

/// The bytes that the service holds of requests that no worker has finished with: the heads and small bodies that the
/// gate waits on, and the starts of the upload forms that wait for an upload worker or are read by one. They count
/// against one bound, `Patience::held`, so that no mix of them takes the service's memory past it. Any thread.
class HeldBytes {
public:
    explicit HeldBytes(std::size_t bound) : m_Bound(bound) {}

    /// One holder holds `now` bytes where it held `before`.
    void Change(std::size_t before, std::size_t now);
    [[nodiscard]] std::size_t Held() const { return m_Held.load(std::memory_order_relaxed); }
    [[nodiscard]] std::size_t Bound() const { return m_Bound; }
    [[nodiscard]] bool IsOver() const { return Held() > m_Bound; }

    /// Has the allocator give back to the system what it keeps of the memory that is no longer held, once 8 MiB fewer
    /// are held than at the last peak: it keeps it otherwise, for blocks as small as a head's.
    void Trim();

private:
    const std::size_t m_Bound;
    std::atomic<std::size_t> m_Held{0};
    /// The most held since the allocator last gave memory back.
    std::atomic<std::size_t> m_Peak{0};
};

} // namespace Service
