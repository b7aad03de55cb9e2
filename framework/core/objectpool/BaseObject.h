#pragma once

#include "base/UserData.h"
#include "framework/core/ReferencePool.h"

#include <chrono>
#include <string>

namespace ZellFramework {

using DateTime = std::chrono::system_clock::time_point;

/// An entry of an object pool: it wraps something expensive, its target, and knows how to free it.
/// A subclass has a static Create that acquires one from the reference pool and calls Initialize.
class BaseObject : public IReference {
public:
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const Base::UserData& Target() const { return m_Target; }

    /// A locked object is released only by a shutdown.
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

    /// Lower ones are released first.
    [[nodiscard]] int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    [[nodiscard]] DateTime LastUseTime() const { return m_LastUseTime; }
    void SetLastUseTime(DateTime time) { m_LastUseTime = time; }

    /// False holds the object in its pool, as a lock does: while others depend on it, say.
    [[nodiscard]] virtual bool CustomCanReleaseFlag() const { return true; }

    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    /// Frees the target. The object has left its pool by now, and may use that pool and others.
    virtual void Release(bool isShutdown) = 0;

    void Clear() override;

protected:
    void Initialize(std::string_view name, const Base::UserData& target, bool locked = false, int priority = 0);

private:
    std::string m_Name;
    Base::UserData m_Target;
    bool m_Locked = false;
    int m_Priority = 0;
    DateTime m_LastUseTime;
};

} // namespace ZellFramework
