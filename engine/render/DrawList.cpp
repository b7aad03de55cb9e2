/*
 * Gathers triangles into batches by texture, without changing the order of any that overlap.
 * AddQuads and AddTriangles ask BatchFor once for a batch that takes the whole call, then pass
 * each shape to AddPolygon, which cuts it to the clip rectangle and splits it into triangles. All
 * batches index one shared vertex array. Whatever changes the list must mark the GPU copy stale.
 */
#include "engine/render/DrawList.h"

#include "base/Error.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// How many batches back new triangles may move to join one with their texture.
constexpr std::size_t kLookBack = 12;

bool Overlap(const ClipRect& a, const ClipRect& b) {
    // Strict, so rectangles that only share an edge, such as 0 to 10 and 10 to 20, do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Polygon {
    /// Each of four cuts adds at most half as many corners again to a quad, even a twisted one.
    std::array<DrawVertex, 20> corners;
    // At most 6, 9, 13 and 19 after the successive cuts of a quad, which the array can hold.
    std::size_t count = 0;

    /// Keeps the part where `side` * (the coordinate on `axis` - `limit`) is not negative.
    void Cut(int axis, float limit, float side) {
        // The corners are rewritten in place, so the edges are read from a copy.
        const Polygon whole = *this;
        count = 0;
        for (std::size_t index = 0; index < whole.count; ++index) {
            const DrawVertex& from = whole.corners[index];
            const DrawVertex& to = whole.corners[(index + 1) % whole.count];
            const float fromInside = side * (from.position[axis] - limit);
            const float toInside = side * (to.position[axis] - limit);
            if (fromInside >= 0) {
                corners[count++] = from;
            }
            // Only an edge with its ends strictly on opposite sides gains a corner; one that lies
            // on the limit is already kept above. From x = 4 to 16 with an upper limit of 10, the
            // ends give 6 and -6, so t is 0.5 and the new corner is at 10.
            if (fromInside * toInside < 0) {
                const float t = fromInside / (fromInside - toInside);
                corners[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                                    Pixel(glm::mix(glm::vec4(from.color), glm::vec4(to.color), t) + 0.5F)};
            }
        }
    }
};

} // namespace

void DrawList::Clear() {
    // Batches are emptied but not destroyed, so their index memory serves the next filling.
    for (Batch& batch : m_Batches) {
        batch.texture.reset();
        batch.indices.clear();
    }
    m_BatchCount = 0;
    m_Vertices.clear();
    m_Clip.reset();
    m_Gpu.stale = true;
}

void DrawList::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices) {
    if (Batch* batch = BatchFor(texture, vertices)) {
        // Fewer than four vertices left over are ignored.
        for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
            AddPolygon(*batch, vertices.subspan(first, 4));
        }
    }
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // Checked before anything is added, so a throw leaves the list as it was.
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw Base::Error("A triangle of a draw list names a vertex that is not there");
    }
    if (Batch* batch = BatchFor(texture, vertices)) {
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            const std::array corners{vertices[indices[first]], vertices[indices[first + 1]],
                                     vertices[indices[first + 2]]};
            AddPolygon(*batch, corners);
        }
    }
}

/// None if nothing of `vertices` would show.
DrawList::Batch* DrawList::BatchFor(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices) {
    // Also true of an empty span, which keeps vertices[0] below valid.
    if (std::ranges::all_of(vertices, [](const DrawVertex& vertex) { return vertex.color.a == 0; })) {
        return nullptr;
    }
    ClipRect bounds{vertices[0].position, vertices[0].position};
    bool opaque = true;
    for (const DrawVertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, glm::vec2(vertex.position)), glm::max(bounds.max, glm::vec2(vertex.position))};
        opaque = opaque && vertex.color.a == 255;
    }
    if (m_Clip) {
        if (!Overlap(bounds, *m_Clip)) {
            return nullptr;
        }
        // What will be cut away cannot cover anything, and tighter bounds let more triangles join.
        bounds = {glm::max(bounds.min, m_Clip->min), glm::min(bounds.max, m_Clip->max)};
    }

    m_Gpu.stale = true;
    // Joining an older batch draws the new triangles before every batch passed over, so the search
    // ends at the first one they overlap. Say A spans x 0 to 10 and B 20 to 30 at the same height:
    // triangles with A's texture at 12 to 18 join A, but at 22 to 28 they start a new batch.
    for (std::size_t back = 1; back <= std::min(m_BatchCount, kLookBack); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (batch.texture == texture) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            batch.opaque = batch.opaque && opaque;
            return &batch;
        }
        if (Overlap(batch.bounds, bounds)) {
            break;
        }
    }
    if (m_BatchCount == m_Batches.size()) {
        m_Batches.emplace_back();
    }
    Batch& batch = m_Batches[m_BatchCount++];
    batch.texture = texture;
    batch.bounds = bounds;
    batch.opaque = opaque;
    // Points into m_Batches, so it holds only until the next batch is added.
    return &batch;
}

void DrawList::AddPolygon(Batch& batch, std::span<const DrawVertex> corners) {
    const auto addFan = [&](std::span<const DrawVertex> fan) {
        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), fan.begin(), fan.end());
        for (std::uint32_t corner = 2; corner < fan.size(); ++corner) {
            // A quad whose first vertex is 8 becomes 8, 9, 10 and 8, 10, 11. Fewer than three
            // corners give no triangle.
            batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
        }
    };
    const auto inside = [&](const DrawVertex& vertex) {
        const glm::vec2 point = vertex.position;
        // A point that clamping leaves alone is inside, edges included.
        return glm::clamp(point, m_Clip->min, m_Clip->max) == point;
    };
    if (!m_Clip || std::ranges::all_of(corners, inside)) {
        addFan(corners);
        return;
    }
    Polygon polygon;
    std::ranges::copy(corners, polygon.corners.begin());
    polygon.count = corners.size();
    for (const int axis : {0, 1}) {
        // The sign picks the side to keep: above the minimum, then below the maximum.
        polygon.Cut(axis, m_Clip->min[axis], 1);
        polygon.Cut(axis, m_Clip->max[axis], -1);
    }
    addFan({polygon.corners.data(), polygon.count});
}

} // namespace Engine
