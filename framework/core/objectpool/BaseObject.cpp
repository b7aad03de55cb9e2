/*
 * Fills a pool entry when it is created and blanks it for its next use.
 */
#include "framework/core/objectpool/BaseObject.h"

#include "framework/core/Require.h"

namespace ZellFramework {

void BaseObject::Initialize(std::string_view name, const Base::UserData& target, bool locked, int priority) {
    Require(target, "对象 '{0}' 为null", name);
    m_Name = name;
    m_Target = target;
    m_Locked = locked;
    m_Priority = priority;
    // Creation counts as a use, so a new object does not look long idle.
    m_LastUseTime = std::chrono::system_clock::now();
}

// Only forgets the target; freeing it is the part of Release.
void BaseObject::Clear() {
    m_Name.clear();
    m_Target = nullptr;
    m_Locked = false;
    m_Priority = 0;
    m_LastUseTime = {};
}

} // namespace ZellFramework
