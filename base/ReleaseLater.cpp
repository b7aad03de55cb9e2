/*
 * Queues shared pointers until FlushReleases drops them, oldest first.
 */
#include "base/ReleaseLater.h"

#include "base/Immortal.h"

#include <deque>

namespace Base {
namespace {

struct Waiting : std::deque<std::shared_ptr<const void>> {};

} // namespace

void ReleaseLater(std::shared_ptr<const void> garbage) {
    if (garbage) {
        Immortal<Waiting>().push_back(std::move(garbage));
    }
}

void FlushReleases() {
    auto& waiting = Immortal<Waiting>();
    while (!waiting.empty()) {
        // Leaves the queue before it is released, so a destructor may call ReleaseLater; this loop
        // then takes up the addition too.
        const std::shared_ptr<const void> oldest = std::move(waiting.front());
        waiting.pop_front();
    }
}

} // namespace Base
