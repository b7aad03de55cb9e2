/*
 * Keeps an ordered list of rules under one mutex, from which requests take faults, and a condition
 * variable on which held requests wait for Clear.
 */
#include "tools/service/FaultPlan.h"

namespace Service {

void FaultPlan::Add(std::string pathPart, Fault fault, int times) {
    const std::scoped_lock lock(m_Mutex);
    m_Rules.push_back({std::move(pathPart), fault, times});
}

void FaultPlan::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Rules.clear();
    ++m_ClearCount;
    m_Cleared.notify_all();
}

Fault FaultPlan::Take(std::string_view path) {
    const std::scoped_lock lock(m_Mutex);
    for (Rule& rule : m_Rules) {
        if (rule.times > 0 && path.find(rule.pathPart) != std::string_view::npos) {
            --rule.times;
            return rule.fault;
        }
    }
    return Fault::None;
}

void FaultPlan::Hold() {
    std::unique_lock lock(m_Mutex);
    // The count releases a waiter even if new rules are added before it wakes.
    m_Cleared.wait(lock, [this, count = m_ClearCount] { return m_Rules.empty() || m_ClearCount != count; });
}

} // namespace Service
