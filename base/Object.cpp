/*
 * Supplies the slots by which a Lifetime tells whether its object still lives. An object takes one
 * from the shared pool at its first handle and gives it back in Expire, where the raised
 * generation makes earlier handles read as dead. Slots are reused but not freed, so a stale handle
 * can still read its own.
 */
#include "base/Object.h"

#include "base/Immortal.h"
#include "base/Type.h"

#include <deque>
#include <mutex>

namespace Base {
namespace {

class SlotPool {
public:
    Lifetime::Slot* Take() {
        const std::lock_guard lock(m_Mutex);
        if (m_Free == nullptr) {
            return &m_Slots.emplace_back();
        }
        Lifetime::Slot* slot = m_Free;
        m_Free = slot->nextFree;
        return slot;
    }

    void Give(Lifetime::Slot* slot) {
        const std::lock_guard lock(m_Mutex);
        slot->generation.fetch_add(1, std::memory_order_relaxed);
        slot->nextFree = m_Free;
        m_Free = slot;
    }

private:
    std::mutex m_Mutex;
    // A deque that grows at its end leaves its elements in place, so slot pointers stay valid.
    std::deque<Lifetime::Slot> m_Slots;
    Lifetime::Slot* m_Free = nullptr;
};

} // namespace

Object::~Object() {
    Expire();
}

Type Object::GetType() const {
    return Type::Of(typeid(*this));
}

Lifetime Object::GetLifetime() const {
    if (m_Expired) {
        // This slot stays at generation 0 while the handle carries 1, so it never reads as alive.
        static const Lifetime::Slot kNever;
        return {&kNever, 1};
    }
    if (m_Slot == nullptr) {
        m_Slot = Immortal<SlotPool>().Take();
    }
    return {m_Slot, m_Slot->generation.load(std::memory_order_relaxed)};
}

void Object::Expire() noexcept {
    m_Expired = true;
    if (m_Slot != nullptr) {
        Immortal<SlotPool>().Give(m_Slot);
        m_Slot = nullptr;
    }
}

void Object::Renew() noexcept {
    m_Expired = false;
    if (m_Slot != nullptr) {
        m_Slot->generation.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace Base
