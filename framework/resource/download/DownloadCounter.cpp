#include "framework/resource/download/DownloadCounter.h"

#include "framework/core/Require.h"

#include <algorithm>

namespace ZellFramework {

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval)
    : m_UpdateInterval(updateInterval), m_RecordInterval(recordInterval) {
    Require(updateInterval > 0, "单个模块可以记录的最大时长小于等于0");
    Require(recordInterval > 0, "单个模块的生命周期小于等于0");
}

void DownloadCounter::RecordDeltaLength(int deltaLength) {
    if (deltaLength <= 0) {
        return;
    }
    if (m_Nodes.empty() || m_Nodes.back().elapseSeconds >= m_UpdateInterval) {
        m_Nodes.push_back({0, 0});
    }
    m_Nodes.back().deltaLength += deltaLength;
}

void DownloadCounter::Update(float realElapseSeconds) {
    if (m_Nodes.empty()) {
        return;
    }
    m_Accumulator = std::min(m_Accumulator + realElapseSeconds, m_RecordInterval);
    m_TimeLeft -= realElapseSeconds;
    for (Node& node : m_Nodes) {
        node.elapseSeconds += realElapseSeconds;
    }
    std::erase_if(m_Nodes, [this](const Node& node) { return node.elapseSeconds >= m_RecordInterval; });
    if (m_Nodes.empty()) {
        Reset();
    } else if (m_TimeLeft <= 0) {
        std::int64_t total = 0;
        for (const Node& node : m_Nodes) {
            total += node.deltaLength;
        }
        m_CurrentSpeed = m_Accumulator > 0 ? static_cast<float>(total) / m_Accumulator : 0;
        m_TimeLeft += m_UpdateInterval;
    }
}

void DownloadCounter::Reset() {
    m_Nodes.clear();
    m_CurrentSpeed = 0;
    m_Accumulator = 0;
    m_TimeLeft = 0;
}

} // namespace ZellFramework
