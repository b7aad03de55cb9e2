#pragma once

#include <sys/epoll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Service {

using Clock = std::chrono::steady_clock;

/// Milliseconds from now until `at`, as poll and epoll take a wait: 0 once it has passed, -1 for no end.
[[nodiscard]] int MillisecondsUntil(std::optional<Clock::time_point> at);

/// The descriptors that one thread's event loop watches, and a way for any other thread to wake it. The loop's thread
/// alone waits and changes what is watched; `Wake` is for any thread. Closing a watched descriptor takes it out.
class Poller {
public:
    /// Throws, naming `purpose` ("watch its replies"), if the system has no room for the loop.
    explicit Poller(std::string_view purpose);
    ~Poller();
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

    /// False if the system cannot watch any more. `events` are epoll's, such as EPOLLIN.
    [[nodiscard]] bool Watch(int descriptor, std::uint32_t events) const;
    void Change(int descriptor, std::uint32_t events) const;
    void Forget(int descriptor) const;

    /// Makes the loop's wait, this one or the next, return with `woken` true. Any thread.
    void Wake() const;

    /// Waits until a watched descriptor is ready, the loop is woken, or `until` has come; calls `ready(descriptor)` for
    /// each that is ready, and returns whether the loop was woken.
    template <typename Ready>
    bool Wait(std::optional<Clock::time_point> until, const Ready& ready) {
        bool woken = false;
        const int count = Collect(until);
        for (int i = 0; i < count; ++i) {
            const int descriptor = m_Events.at(static_cast<std::size_t>(i)).data.fd;
            if (descriptor == m_Wake) {
                TakeWake();
                woken = true;
            } else {
                ready(descriptor);
            }
        }
        return woken;
    }

private:
    /// How many of m_Events are filled in.
    int Collect(std::optional<Clock::time_point> until);
    void TakeWake() const;
    void Close();

    int m_Poll;
    int m_Wake;
    std::array<epoll_event, 256> m_Events{};
};

} // namespace Service
