#pragma once

#include "base/Type.h"

#include <memory>
#include <vector>

namespace ZellFramework {

class ReferenceMap;

/// The base of every pooled type. Handles (Base::Ref, Base::UserData) to an instance read as none once it is given
/// back.
class IReference : public Base::Object {
public:
    IReference() = default;
    /// A copy does not belong to the pool, and assigning leaves an instance where it belongs.
    IReference(const IReference& other) noexcept : Object(other) {}
    IReference& operator=(const IReference&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~IReference() override = default;

    /// Resets every field. The pool calls it when the instance comes back; `*this = {};` is usually all it takes.
    virtual void Clear() = 0;

private:
    friend class ReferenceMap;
    ReferenceMap* m_Home = nullptr;
    IReference* m_NextFree = nullptr;
    bool m_IsFree = false;
};

struct ReturnToPool {
    void operator()(IReference* reference) const noexcept;
};

/// The one owner of a pooled instance. Moving it hands the instance on; dropping it gives the instance back.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

/// The traffic of one pooled type.
struct ReferencePoolInfo {
    Base::Type Type;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

/// Recycles small short-lived objects, oldest first, so that per-frame traffic allocates nothing. Any thread.
///
///     Pooled<LoadTask> task = ReferencePool::Acquire<LoadTask>();
///     std::shared_ptr<LoadInfo> info = ReferencePool::Acquire<LoadInfo>(); // to share it, or to make it user data
///
/// The forms that take a Base::Type need that type in the type registry.
class ReferencePool {
public:
    /// When on, the forms that take a type check it, and a second release of one instance throws instead of being
    /// ignored.
    [[nodiscard]] static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool enable);

    /// How many types have been used since the last ClearAll.
    [[nodiscard]] static int Count();
    [[nodiscard]] static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

    template <class T>
    [[nodiscard]] static Pooled<T> Acquire() {
        return Pooled<T>(static_cast<T*>(Take(MapOf<T>())));
    }
    [[nodiscard]] static Pooled<IReference> Acquire(Base::Type type);

    /// The same as dropping it, except that failures are thrown and not logged.
    static void Release(Pooled<IReference> reference) { Release(reference.release()); }
    /// For an instance that was taken out of its Pooled.
    static void Release(IReference* reference);

    /// Makes instances in advance.
    template <class T>
    static void Add(int count) {
        Add(MapOf<T>(), count);
    }
    static void Add(Base::Type type, int count);

    /// Frees up to `count` unused instances.
    template <class T>
    static void Remove(int count) {
        Remove(MapOf<T>(), count);
    }
    static void Remove(Base::Type type, int count);

    template <class T>
    static void RemoveAll() {
        Remove<T>(INT32_MAX);
    }
    static void RemoveAll(Base::Type type) { Remove(type, INT32_MAX); }

    /// Frees every unused instance and forgets the statistics. Instances in use may still be given back.
    static void ClearAll();

    using Factory = std::unique_ptr<IReference> (*)();

private:
    template <class T>
    static ReferenceMap& MapOf() {
        static ReferenceMap& map =
            FindMap(Base::Type::Of<T>(), []() -> std::unique_ptr<IReference> { return std::make_unique<T>(); });
        return map;
    }
    static ReferenceMap& FindMap(Base::Type type, Factory factory);
    static ReferenceMap& CheckedMap(Base::Type type);
    static IReference* Take(ReferenceMap& map);
    static void Add(ReferenceMap& map, int count);
    static void Remove(ReferenceMap& map, int count);
};

} // namespace ZellFramework
