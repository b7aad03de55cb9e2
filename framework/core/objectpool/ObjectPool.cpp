/*
 * Hands out named objects, counts their uses and releases idle ones by age, priority and capacity.
 * RegisterObject stores an Entry and indexes it by name and by target address; SpawnObject and
 * Unspawn move its spawn count, and the release methods pass candidates through a filter and then
 * ReleaseObject. TakeOut is the one way out of the tables, so the three stay in step. Hooks on the
 * objects can call back into the pool, so counts and tables are brought up to date around them in
 * a fixed order.
 */
#include "framework/core/objectpool/ObjectPool.h"

#include "framework/core/TypeNamePair.h"
#include "framework/core/ZellLog.h"

namespace ZellFramework {
namespace {

using Clock = std::chrono::system_clock;

/// The moment at or before which a last use has expired. An age that reaches past the clock's start means never.
DateTime ExpiryFor(float expireTime) {
    const std::chrono::duration<double> age(expireTime);
    const DateTime now = Clock::now();
    // Compared as double seconds before any cast, because the default expire time, the largest
    // float, would overflow the clock's integer ticks. With now at 1000 s and an age of 60, the
    // result is 940.
    return age < now.time_since_epoch() ? now - std::chrono::duration_cast<Clock::duration>(age) : DateTime::min();
}

// Takes every expired candidate, however small the count, then fills up with unexpired ones. With
// 3 expired and a count of 5, the 2 first in order of priority and last use are added; with a
// count of 2, just the 3 expired go.
std::vector<BaseObject*> DefaultFilter(std::vector<BaseObject*> candidates, int toReleaseCount, DateTime expireTime) {
    const auto hasExpired = [&](const BaseObject* object) { return object->LastUseTime() <= expireTime; };
    std::vector<BaseObject*> toRelease;
    std::copy_if(candidates.rbegin(), candidates.rend(), std::back_inserter(toRelease), hasExpired);
    std::erase_if(candidates, hasExpired);

    std::ranges::stable_sort(
        candidates, {}, [](const BaseObject* object) { return std::pair(object->Priority(), object->LastUseTime()); });
    for (BaseObject* object : candidates) {
        if (std::ssize(toRelease) < toReleaseCount) {
            toRelease.push_back(object);
        }
    }
    return toRelease;
}

} // namespace

bool BaseObjectPool::Entry::CanRelease() const {
    return spawnCount == 0 && !object->Locked() && object->CustomCanReleaseFlag();
}

BaseObjectPool::BaseObjectPool(Base::Type objectType, bool allowMultiSpawn, const ObjectPoolSettings& settings)
    : m_PoolName(settings.name),
      m_ObjectType(objectType),
      m_AllowMultiSpawn(allowMultiSpawn),
      m_AutoReleaseInterval(settings.autoReleaseInterval.value_or(settings.expireTime)),
      m_Priority(settings.priority) {
    // The setters check the values. They read the old member first, so m_Capacity and m_ExpireTime
    // need their initializers in the class; the release they may start finds no entries yet.
    SetCapacity(settings.capacity);
    SetExpireTime(settings.expireTime);
}

std::string BaseObjectPool::FullName() const {
    return TypeNamePair(m_ObjectType, m_PoolName).ToString();
}

void BaseObjectPool::SetCapacity(int capacity) {
    Require(capacity >= 0, "容量不能小于0");
    // Raising the capacity starts a pass too, which drops expired objects and restarts the timer.
    if (std::exchange(m_Capacity, capacity) != capacity) {
        Release();
    }
}

void BaseObjectPool::SetExpireTime(float seconds) {
    Require(seconds >= 0, "对象过期秒数小于0");
    if (std::exchange(m_ExpireTime, seconds) != seconds) {
        Release();
    }
}

void BaseObjectPool::RegisterObject(Pooled<BaseObject> object, bool spawned) {
    Require(object, "对象池要创建的对象为空");
    Require(object->GetType().DerivesFrom(m_ObjectType), "object pool '{0}' takes no {1}", FullName(),
            object->GetType());
    Require(!Find(object->Target()), "object pool '{0}' holds the target of '{1}' already", FullName(), object->Name());
    if (spawned) {
        // Runs before the entry exists, so an exception here leaves no record of this object.
        object->OnSpawn();
    }
    // Both indexes keep the address of this entry, so it must not move until TakeOut removes it.
    Entry& entry = m_Entries[object.get()];
    entry.target = object->Target().Address();
    entry.spawnCount = spawned ? 1 : 0;
    entry.object = std::move(object);
    m_ByName.Add(entry.object->Name(), &entry);
    // May replace the record of an older entry whose target is gone and whose address has been
    // used again.
    m_ByTarget[entry.target] = &entry;
    if (Count() > m_Capacity) {
        Release();
    }
}

BaseObject* BaseObjectPool::SpawnObject(std::string_view name) {
    Entry* entry = FindSpawnable(name);
    if (entry == nullptr) {
        return nullptr;
    }
    // Counted before the hook runs, so a release started from OnSpawn sees the object as in use.
    ++entry->spawnCount;
    BaseObject* object = entry->object.get();
    object->SetLastUseTime(Clock::now());
    object->OnSpawn();
    return object;
}

void BaseObjectPool::Unspawn(const Base::UserData& target) {
    if (m_IsShutdown) {
        return;
    }
    Entry& entry = Get(target, "要回收的对象为null");
    Require(entry.spawnCount > 0, "对象 '{0}' 获取数值小于0", entry.object->Name());
    entry.object->OnUnspawn();
    entry.object->SetLastUseTime(Clock::now());
    // The count drops after OnUnspawn, so the hook still runs on an object in use. With two
    // hand-outs out, the first return leaves 1 and releases nothing.
    if (--entry.spawnCount == 0 && Count() > m_Capacity) {
        Release();
    }
}

void BaseObjectPool::SetLocked(const Base::UserData& target, bool locked) {
    Get(target, "要设置加锁状态的对象为null").object->SetLocked(locked);
}

void BaseObjectPool::SetPriority(const Base::UserData& target, int priority) {
    Get(target, "要设置优先级的对象为null").object->SetPriority(priority);
}

bool BaseObjectPool::ReleaseObject(const Base::UserData& target) {
    Require(target, "要释放的对象为null");
    Entry* entry = Find(target);
    if (entry == nullptr || !entry->CanRelease()) {
        return false;
    }
    // Out of the tables before its Release runs, so a nested call can't find it again; the
    // temporary keeps it alive until then.
    TakeOut(*entry)->Release(false);
    return true;
}

void BaseObjectPool::Release(int toReleaseCount) {
    Release(toReleaseCount, DefaultFilter);
}

void BaseObjectPool::Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter) {
    Require(filter, "释放对象筛选函数为null");
    m_AutoReleaseTimer = 0;
    // Below capacity the count is negative (3 objects, capacity 10: -7) and becomes 0.
    // ReleaseObject checks each pick again, so a filter can't force out an object that is in use
    // or locked.
    ReleaseEach(filter(GetCanReleaseObjects(), std::max(toReleaseCount, 0), ExpiryFor(m_ExpireTime)));
}

// Ignores expiry, priority and capacity; locked objects and those that hold themselves back still
// stay.
void BaseObjectPool::ReleaseAllUnused() {
    m_AutoReleaseTimer = 0;
    ReleaseEach(GetCanReleaseObjects());
}

void BaseObjectPool::ReleaseEach(const std::vector<BaseObject*>& objects) {
    // Releasing one may release or spawn another, so each is held weakly and judged again when its turn comes.
    for (const Base::UserData& object : std::vector<Base::UserData>(objects.begin(), objects.end())) {
        if (object) {
            ReleaseObject(object);
        }
    }
}

std::vector<ObjectInfo> BaseObjectPool::GetAllObjectInfos() const {
    std::vector<ObjectInfo> infos;
    for (const auto& [name, entries] : m_ByName) {
        for (const Entry* entry : entries) {
            const BaseObject& object = *entry->object;
            infos.push_back({name, object.Locked(), object.CustomCanReleaseFlag(), object.Priority(),
                             object.LastUseTime(), entry->spawnCount});
        }
    }
    return infos;
}

void BaseObjectPool::Update(float, float realElapseSeconds) {
    m_AutoReleaseTimer += realElapseSeconds;
    // The pass sets the timer to 0 and drops the surplus: with an interval of 5, 4.9 + 0.3 starts
    // a pass and counting begins again from 0.
    if (m_AutoReleaseTimer >= m_AutoReleaseInterval) {
        Release();
    }
}

void BaseObjectPool::Shutdown() {
    // Set first, so that hooks which return objects during the teardown do nothing.
    m_IsShutdown = true;
    while (!m_Entries.IsEmpty()) {
        // Ignores spawn counts and locks. The entry leaves before Release runs, so the loop
        // advances even if that throws, and begin() is read anew because hooks may change the map.
        ZellLog::Guarded([&] { TakeOut(m_Entries.begin()->second)->Release(true); });
    }
}

BaseObjectPool::Entry* BaseObjectPool::Find(const Base::UserData& target) {
    // An address may have passed from a target that is gone to another object.
    if (const auto found = m_ByTarget.find(target.Address()); found != m_ByTarget.end()) {
        if (found->second->object->Target() == target) {
            return found->second;
        }
    }
    // Reached when the caller passed the wrapping object instead of its target, as ReleaseEach
    // does.
    return m_Entries.Find(target.As<BaseObject>());
}

BaseObjectPool::Entry& BaseObjectPool::Get(const Base::UserData& target, std::string_view textIfNone) {
    Require(target, textIfNone);
    Entry* entry = Find(target);
    if (entry == nullptr) {
        // A target has no text of its own here, so it is named by its address.
        Fail("对象池无法找到指定要回收的对象 '{0}',对象类型 '{1}', 对象 '{2}'", FullName(), target.HeldType(),
             Base::Format("0x{0:x}", reinterpret_cast<std::uintptr_t>(target.Address())));
    }
    return *entry;
}

BaseObjectPool::Entry* BaseObjectPool::FindSpawnable(std::string_view name) const {
    for (Entry* entry : m_ByName[name]) {
        // With multi-spawn the first entry whose target is alive wins, even if later ones are
        // idle.
        if ((m_AllowMultiSpawn || entry->spawnCount == 0) && entry->object->Target()) {
            return entry;
        }
    }
    return nullptr;
}

std::vector<BaseObject*> BaseObjectPool::GetCanReleaseObjects() const {
    std::vector<BaseObject*> objects;
    for (const auto& [key, entry] : m_Entries) {
        if (entry.CanRelease()) {
            objects.push_back(entry.object.get());
        }
    }
    return objects;
}

Pooled<BaseObject> BaseObjectPool::TakeOut(Entry& entry) {
    // Moved out first, because the name and the map key below are still read from the object.
    Pooled<BaseObject> object = std::move(entry.object);
    m_ByName.Remove(object->Name(), &entry);
    // The address may belong to a newer entry by now, whose record must stay.
    if (const auto found = m_ByTarget.find(entry.target); found != m_ByTarget.end() && found->second == &entry) {
        m_ByTarget.erase(found);
    }
    // Destroys the entry, so it comes last; the reference is dead afterwards.
    m_Entries.Remove(object.get());
    return object;
}

} // namespace ZellFramework
