#pragma once

#include "framework/core/collections/ZellMultiDictionary.h"
#include "framework/core/objectpool/BaseObject.h"

#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ZellFramework {

/// By default a pool keeps everything for ever. Times are real seconds.
struct ObjectPoolSettings {
    static constexpr int DefaultCapacity = std::numeric_limits<int>::max();
    static constexpr float DefaultExpireTime = std::numeric_limits<float>::max();
    static constexpr int DefaultPriority = 0;

    std::string name;
    std::optional<float> autoReleaseInterval; ///< The expire time, unless it is given.
    int capacity = DefaultCapacity;
    float expireTime = DefaultExpireTime;
    int priority = DefaultPriority; ///< Pools with a lower one are asked to release first.
};

/// A snapshot of one pooled object.
struct ObjectInfo {
    std::string Name;
    bool Locked = false;
    bool CustomCanReleaseFlag = true;
    int Priority = 0;
    DateTime LastUseTime;
    int SpawnCount = 0;

    [[nodiscard]] bool IsInUse() const { return SpawnCount > 0; }
};

/// Picks what to release from the unused objects. Those last used at or before `expireTime` have expired.
using ReleaseObjectFilterCallback = std::function<std::vector<BaseObject*>(std::vector<BaseObject*> candidates,
                                                                           int toReleaseCount, DateTime expireTime)>;

/// Owns objects, hands them out by name and takes them back. Unused ones are released when they expire and while the
/// pool is over capacity: lowest priority first, then least recently used. Main thread only.
///
/// Where an operation takes a `target`, the object that wraps it will do as well. Hooks may re-enter the pool.
class BaseObjectPool : public Base::Object {
public:
    BaseObjectPool(Base::Type objectType, bool allowMultiSpawn, const ObjectPoolSettings& settings);

    [[nodiscard]] const std::string& Name() const { return m_PoolName; }
    [[nodiscard]] std::string FullName() const;
    [[nodiscard]] Base::Type ObjectType() const { return m_ObjectType; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_Entries.Count()); }
    [[nodiscard]] int CanReleaseCount() const { return static_cast<int>(GetCanReleaseObjects().size()); }
    /// Whether an object that is in use may be handed out again.
    [[nodiscard]] bool AllowMultiSpawn() const { return m_AllowMultiSpawn; }

    [[nodiscard]] float AutoReleaseInterval() const { return m_AutoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_AutoReleaseInterval = seconds; }
    [[nodiscard]] int Capacity() const { return m_Capacity; }
    void SetCapacity(int capacity);
    [[nodiscard]] float ExpireTime() const { return m_ExpireTime; }
    void SetExpireTime(float seconds);
    [[nodiscard]] int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    [[nodiscard]] bool CanSpawn(std::string_view name = {}) const { return FindSpawnable(name) != nullptr; }
    /// Takes one hand-out back. Does nothing once the pool has been shut down.
    void Unspawn(const Base::UserData& target);
    void SetLocked(const Base::UserData& target, bool locked);
    void SetPriority(const Base::UserData& target, int priority);

    /// False for an object that is unknown, in use, locked, or holds itself back.
    bool ReleaseObject(const Base::UserData& target);
    /// Releases what has expired, and more until `toReleaseCount` (by default, the excess over the capacity) have gone.
    void Release() { Release(Count() - m_Capacity); }
    void Release(int toReleaseCount);
    void Release(const ReleaseObjectFilterCallback& filter) { Release(Count() - m_Capacity, filter); }
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter);
    void ReleaseAllUnused();

    /// Grouped by name.
    [[nodiscard]] std::vector<ObjectInfo> GetAllObjectInfos() const;

    /// For the manager.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

protected:
    void RegisterObject(Pooled<BaseObject> object, bool spawned);
    BaseObject* SpawnObject(std::string_view name);

private:
    struct Entry {
        Pooled<BaseObject> object;
        const void* target = nullptr; ///< Its address at registration: the target itself may go first.
        int spawnCount = 0;

        [[nodiscard]] bool CanRelease() const;
    };

    [[nodiscard]] Entry* Find(const Base::UserData& target);
    [[nodiscard]] Entry& Get(const Base::UserData& target, std::string_view textIfNone);
    [[nodiscard]] Entry* FindSpawnable(std::string_view name) const;
    [[nodiscard]] std::vector<BaseObject*> GetCanReleaseObjects() const;
    [[nodiscard]] Pooled<BaseObject> TakeOut(Entry& entry);
    void ReleaseEach(const std::vector<BaseObject*>& objects);

    std::string m_PoolName;
    Base::Type m_ObjectType;
    Base::OrderedMap<const BaseObject*, Entry> m_Entries;
    ZellMultiDictionary<std::string, Entry*> m_ByName;
    std::unordered_map<const void*, Entry*> m_ByTarget;
    bool m_AllowMultiSpawn;
    float m_AutoReleaseInterval;
    int m_Capacity = 0;
    float m_ExpireTime = 0;
    int m_Priority;
    float m_AutoReleaseTimer = 0;
    bool m_IsShutdown = false;
};

/// A pool of one subclass of BaseObject. The manager owns it: keep it in a Base::Ref.
template <class T>
class IObjectPool final : public BaseObjectPool {
public:
    /// `objectType` is T or a subclass, to which the pool then keeps.
    IObjectPool(bool allowMultiSpawn, const ObjectPoolSettings& settings, Base::Type objectType = Base::Type::Of<T>())
        : BaseObjectPool(objectType, allowMultiSpawn, settings) {}

    /// Adds an object, already handed out once if `spawned`. One that is not may be released at once, for capacity.
    void Register(Pooled<T> object, bool spawned) { RegisterObject(std::move(object), spawned); }

    /// Hands out the first available object of that name; null when there is none.
    [[nodiscard]] T* Spawn(std::string_view name = {}) { return static_cast<T*>(SpawnObject(name)); }
};

} // namespace ZellFramework
