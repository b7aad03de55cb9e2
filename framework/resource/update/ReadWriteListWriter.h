#pragma once

#include "framework/resource/manager/ResourceContext.h"

namespace ZellFramework {

/// Keeps the read-write list in step with what the store has recorded, without rewriting it for every small resource.
class ReadWriteListWriter {
public:
    explicit ReadWriteListWriter(ResourceContext& context) : m_Context(context) {}

    /// In compressed bytes.
    [[nodiscard]] int Threshold() const { return m_Threshold; }
    void SetThreshold(int length) { m_Threshold = length; }

    /// The resource must be whole and on the disk by now.
    void Record(const ResourceEntry& resource);

    /// Whether anything has been recorded since the last attempt to write, and whether that reaches the threshold.
    [[nodiscard]] bool IsBehind() const { return m_IsBehind; }
    [[nodiscard]] bool IsDue() const { return m_IsBehind && m_UnlistedLength >= m_Threshold; }

    /// Replaces the list in one step, or throws and leaves the old one.
    void Write();

private:
    ResourceContext& m_Context;
    int m_Threshold = 0;
    std::int64_t m_UnlistedLength = 0;
    bool m_IsBehind = false;
};

} // namespace ZellFramework
