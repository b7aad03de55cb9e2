#pragma once

#include <cstdint>
#include <deque>

namespace ZellFramework {

/// Measures the speed of downloading over a sliding window of real time.
class DownloadCounter {
public:
    /// In seconds: how often the speed is worked out, and how far back it looks.
    DownloadCounter(float updateInterval, float recordInterval);

    /// Bytes a second.
    [[nodiscard]] float CurrentSpeed() const { return m_CurrentSpeed; }

    void RecordDeltaLength(int deltaLength);
    void Update(float realElapseSeconds);
    void Reset();

private:
    struct Node {
        std::int64_t deltaLength;
        float elapseSeconds;
    };

    std::deque<Node> m_Nodes;
    float m_UpdateInterval;
    float m_RecordInterval;
    float m_CurrentSpeed = 0;
    float m_Accumulator = 0;
    float m_TimeLeft = 0;
};

} // namespace ZellFramework
