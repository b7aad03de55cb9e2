/*
 * Recycles IReference instances through one ReferenceMap per type, kept in a table that is never
 * destroyed. Taking pops the oldest free instance or creates one; giving back clears the instance
 * and queues it in the map it came from, which it remembers itself. A mutex guards the table, and
 * a spin lock in each map guards its queue and counters. Typed calls look their map up once and
 * keep the reference, while calls by Base::Type search the table each time.
 */
#include "framework/core/ReferencePool.h"

#include "base/Immortal.h"
#include "base/OrderedMap.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace ZellFramework {
namespace {

std::atomic<bool> g_EnableStrictCheck = false;

/// For sections of a few instructions, where it costs half of what a mutex does.
class SpinLock {
public:
    void lock() {
        // Acquire here pairs with release in unlock, so the next holder sees everything the
        // previous one wrote to the queue.
        while (m_IsHeld.exchange(true, std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }
    void unlock() { m_IsHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_IsHeld = false;
};

} // namespace

/// One type's free instances, as a queue linked through them. Never destroyed, so an instance can always go home.
/// Constructors, destructors and Clear run outside its lock: they may use the pool themselves.
class ReferenceMap {
public:
    ReferenceMap(Base::Type type, ReferencePool::Factory factory) : m_Type(type), m_Factory(factory) {}

    IReference* Take() {
        {
            const std::lock_guard lock(m_Lock);
            m_IsListed = true;
            ++m_Acquired;
            if (m_Head != nullptr) {
                return Pop();
            }
            // A miss counts as an addition too: the first Take on an empty map leaves both
            // Acquired and Added at 1.
            ++m_Added;
        }
        // The lock is already released, because a constructor that took from this same map would
        // otherwise spin forever.
        return Create();
    }

    static void Give(IReference& reference) {
        // An instance has no home if it was made outside the pool or is a copy of a pooled one.
        if (reference.m_Home == nullptr) {
            Fail("this '{0}' did not come from the reference pool", reference.GetType());
        }
        if (reference.m_IsFree) {
            Require(!g_EnableStrictCheck, "引用已被释放");
            return;
        }
        // Done before Push, since another thread may take the instance as soon as it is queued.
        reference.Clear();
        reference.Renew();
        ReferenceMap& home = *reference.m_Home;
        const std::lock_guard lock(home.m_Lock);
        ++home.m_Released;
        home.Push(reference);
    }

    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            // Created before the lock is taken, one at a time, so other threads can use the map in
            // between.
            IReference* reference = Create();
            const std::lock_guard lock(m_Lock);
            ++m_Added;
            Push(*reference);
        }
    }

    void Remove(int count) {
        // Declared before the lock guard and so destroyed after it: the instances are deleted once
        // the lock is free.
        std::vector<std::unique_ptr<IReference>> removed;
        const std::lock_guard lock(m_Lock);
        for (; count > 0 && m_Head != nullptr; --count) {
            removed.emplace_back(Pop());
            ++m_Removed;
        }
    }

    void Forget() {
        Remove(INT32_MAX);
        const std::lock_guard lock(m_Lock);
        // Still true if another thread gave an instance back between the two locks.
        m_IsListed = m_Head != nullptr;
        m_Acquired = m_Released = m_Added = m_Removed = 0;
    }

    [[nodiscard]] std::optional<ReferencePoolInfo> Info() {
        const std::lock_guard lock(m_Lock);
        if (!m_IsListed) {
            return std::nullopt;
        }
        // The subtraction is done unsigned, so it survives a wrap: Acquired at 2 after wrapping
        // and Released at 4294967295 still give 3 in use.
        const auto count = [](std::uint32_t counter) { return static_cast<int>(counter); };
        return ReferencePoolInfo{
            m_Type,         m_Unused,        count(m_Acquired - m_Released), count(m_Acquired), count(m_Released),
            count(m_Added), count(m_Removed)};
    }

private:
    IReference* Create() {
        // Read once, because FindMap may set the factory on another thread between the test and
        // the call.
        const ReferencePool::Factory factory = m_Factory;
        std::unique_ptr<IReference> reference = factory != nullptr ? factory() : m_Type.Create<IReference>();
        reference->m_Home = this;
        return reference.release();
    }

    // The caller holds the lock. Whether the queue is empty is judged by m_Head alone.
    void Push(IReference& reference) {
        (m_Head == nullptr ? m_Head : m_Tail->m_NextFree) = &reference;
        m_Tail = &reference;
        reference.m_IsFree = true;
        m_IsListed = true;
        ++m_Unused;
    }

    // Needs the lock and a queue that is not empty. Taking the last instance leaves m_Tail
    // pointing at it, which does no harm because Push ignores m_Tail while m_Head is null. The
    // link is cleared so that the instance can later stand at the end.
    IReference* Pop() {
        IReference* reference = m_Head;
        m_Head = std::exchange(reference->m_NextFree, nullptr);
        reference->m_IsFree = false;
        --m_Unused;
        return reference;
    }

    friend class ReferencePool;

    const Base::Type m_Type;
    std::atomic<ReferencePool::Factory> m_Factory; ///< Null while the type has only been named at run time.
    SpinLock m_Lock;
    IReference* m_Head = nullptr;
    IReference* m_Tail = nullptr;
    // Whether the type shows up in the infos and in Count: set by Take and Push, and reset by
    // Forget.
    bool m_IsListed = false;
    int m_Unused = 0;
    // Unsigned, because a kiosk that runs for months wraps them.
    std::uint32_t m_Acquired = 0;
    std::uint32_t m_Released = 0;
    std::uint32_t m_Added = 0;
    std::uint32_t m_Removed = 0;
};

namespace {

struct MapTable {
    std::mutex mutex;
    // Held by pointer, so a map keeps its address as the table grows; MapOf and every m_Home rely
    // on that.
    Base::OrderedMap<Base::Type, std::unique_ptr<ReferenceMap>> maps;
};

// Copies the pointers so that the table's mutex is free again before the caller works on the maps:
// destructors run by Forget may come back to FindMap. The pointers stay valid because no entry is
// ever erased.
std::vector<ReferenceMap*> AllMaps() {
    auto& table = Base::Immortal<MapTable>();
    const std::lock_guard lock(table.mutex);
    std::vector<ReferenceMap*> maps;
    for (const auto& [type, map] : table.maps) {
        maps.push_back(map.get());
    }
    return maps;
}

} // namespace

void ReturnToPool::operator()(IReference* reference) const noexcept {
    // Give can throw, for instance from Clear, and an exception leaving this noexcept deleter
    // would end the program.
    ZellLog::Guarded([&] { ReferenceMap::Give(*reference); });
}

bool ReferencePool::EnableStrictCheck() {
    return g_EnableStrictCheck;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    g_EnableStrictCheck = enable;
}

int ReferencePool::Count() {
    return static_cast<int>(GetAllReferencePoolInfos().size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    std::vector<ReferencePoolInfo> infos;
    for (ReferenceMap* map : AllMaps()) {
        if (const auto info = map->Info()) {
            infos.push_back(*info);
        }
    }
    return infos;
}

Pooled<IReference> ReferencePool::Acquire(Base::Type type) {
    return Pooled<IReference>(CheckedMap(type).Take());
}

void ReferencePool::Release(IReference* reference) {
    Require(reference, "类型为null");
    ReferenceMap::Give(*reference);
}

void ReferencePool::Add(Base::Type type, int count) {
    CheckedMap(type).Add(count);
}

void ReferencePool::Remove(Base::Type type, int count) {
    CheckedMap(type).Remove(count);
}

void ReferencePool::ClearAll() {
    for (ReferenceMap* map : AllMaps()) {
        map->Forget();
    }
}

ReferenceMap& ReferencePool::FindMap(Base::Type type, Factory factory) {
    auto& table = Base::Immortal<MapTable>();
    const std::lock_guard lock(table.mutex);
    std::unique_ptr<ReferenceMap>& map = table.maps[type];
    if (!map) {
        map = std::make_unique<ReferenceMap>(type, factory);
    } else if (factory != nullptr) {
        // The type was first named at run time. From now on its instances come from the typed
        // factory; a null factory never replaces one that is set.
        map->m_Factory = factory;
    }
    return *map;
}

ReferenceMap& ReferencePool::CheckedMap(Base::Type type) {
    if (g_EnableStrictCheck) {
        Require(type, "引用类型为null");
        Require(!type.IsAbstract(), "引用类型不是class或者是抽象类");
        Require(type.DerivesFrom<IReference>(), "类型 '{0}' is 无效，未直接或间接实现IReference接口或者继承该接口",
                type);
    }
    // Applies in both modes. A null type must not reach the table, where the lookup would add an
    // entry for it.
    Require(type, "类型为null");
    return FindMap(type, nullptr);
}

// These forwarders let the header's templates work while ReferenceMap is only declared there.
IReference* ReferencePool::Take(ReferenceMap& map) {
    return map.Take();
}

void ReferencePool::Add(ReferenceMap& map, int count) {
    map.Add(count);
}

void ReferencePool::Remove(ReferenceMap& map, int count) {
    map.Remove(count);
}

} // namespace ZellFramework
