#include "tools/service/Poller.h"

#include "base/Error.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace Service {

int MillisecondsUntil(std::optional<Clock::time_point> at) {
    if (!at) {
        return -1;
    }
    using std::chrono::milliseconds;
    const auto left = std::chrono::ceil<milliseconds>(*at - Clock::now()).count();
    return static_cast<int>(std::clamp<milliseconds::rep>(left, 0, std::numeric_limits<int>::max()));
}

Poller::Poller(std::string_view purpose)
    : m_Poll(epoll_create1(EPOLL_CLOEXEC)), m_Wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_Poll < 0 || m_Wake < 0 || !Watch(m_Wake, EPOLLIN)) {
        Close();
        throw Base::Error("The service cannot " + std::string(purpose) + ": out of descriptors");
    }
}

Poller::~Poller() {
    Close();
}

bool Poller::Watch(int descriptor, std::uint32_t events) const {
    epoll_event wanted{.events = events, .data = {.fd = descriptor}};
    return epoll_ctl(m_Poll, EPOLL_CTL_ADD, descriptor, &wanted) == 0;
}

void Poller::Change(int descriptor, std::uint32_t events) const {
    epoll_event wanted{.events = events, .data = {.fd = descriptor}};
    epoll_ctl(m_Poll, EPOLL_CTL_MOD, descriptor, &wanted);
}

void Poller::Forget(int descriptor) const {
    epoll_ctl(m_Poll, EPOLL_CTL_DEL, descriptor, nullptr);
}

void Poller::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_Wake, &one, sizeof one);
}

int Poller::Collect(std::optional<Clock::time_point> until) {
    const int count = epoll_wait(m_Poll, m_Events.data(), static_cast<int>(m_Events.size()), MillisecondsUntil(until));
    return std::max(count, 0); // An interrupted wait is an empty one: the loop comes round again.
}

void Poller::TakeWake() const {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_Wake, &count, sizeof count);
}

void Poller::Close() {
    for (const int descriptor : {m_Poll, m_Wake}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    m_Poll = m_Wake = -1;
}

} // namespace Service
