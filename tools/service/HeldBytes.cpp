/*
 * Keeps a running total of held bytes and its peak in relaxed atomics, and has the allocator
 * return memory once the total has fallen far enough below that peak.
 */
#include "tools/service/HeldBytes.h"

#include <malloc.h>

namespace Service {
namespace {

constexpr std::size_t kTrimStep = std::size_t{8} << 20;

} // namespace

void HeldBytes::Change(std::size_t before, std::size_t now) {
    if (now < before) {
        m_Held.fetch_sub(before - now, std::memory_order_relaxed);
        return;
    }
    const std::size_t held = m_Held.fetch_add(now - before, std::memory_order_relaxed) + (now - before);
    // A failed exchange reloads peak, so the loop ends once another thread has recorded as much.
    for (std::size_t peak = m_Peak.load(std::memory_order_relaxed);
         peak < held && !m_Peak.compare_exchange_weak(peak, held, std::memory_order_relaxed);) {
    }
}

void HeldBytes::Trim() {
    const std::size_t held = Held();
    std::size_t peak = m_Peak.load(std::memory_order_relaxed);
    // Of threads that find it so at once, one gives the memory back.
    if (peak >= held + kTrimStep && m_Peak.compare_exchange_strong(peak, held, std::memory_order_relaxed)) {
        malloc_trim(0);
    }
}

} // namespace Service
