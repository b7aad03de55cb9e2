#pragma once

#include "tools/content/sandtable/Map.h"

namespace Content::SandTable {

/// The lie of the land: the map's ranges, worn into spurs and gullies, with valleys along its rivers.
class Relief {
public:
    explicit Relief(const Map& map);

    /// In scene units, which overstate heights as any relief model does. Zero on a river.
    [[nodiscard]] float Height(glm::vec2 at) const;

    /// `lift` above the ground.
    [[nodiscard]] glm::vec3 Ground(glm::vec2 at, float lift = 0) const { return {at.x, Height(at) + lift, at.y}; }

    /// Averaged over a few kilometres: what arrows and flags travel on, so that they do not jitter.
    [[nodiscard]] glm::vec3 Smoothed(glm::vec2 at, float lift = 0) const;

    /// The line of each river, in the map's order, with its meanders.
    [[nodiscard]] const std::vector<Points>& Courses() const { return m_Courses; }

private:
    /// The height before it is worn.
    [[nodiscard]] float Outline(glm::vec2 at) const;

    glm::vec2 m_Origin;
    glm::ivec2 m_Size;
    std::vector<float> m_Outline;
    std::vector<Points> m_Courses;
};

} // namespace Content::SandTable
