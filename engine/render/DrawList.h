#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;

struct DrawVertex {
    glm::vec3 position{};
    glm::vec2 uv{};
    Pixel color{255}; ///< Multiplies the texture.
};

/// A rectangle in the x and y of a list's own space.
struct ClipRect {
    glm::vec2 min{};
    glm::vec2 max{};
};

/// Flat, unlit, two-sided triangles, blended in the order they were added. It knows no graphics API.
///
/// Fill it when something changes and keep it: it is uploaded again only after a change, and refilling it reuses its
/// memory. Triangles with one texture are drawn together wherever that cannot change the picture. A DrawSource gets a
/// list drawn. Main thread only.
class DrawList {
public:
    /// What is drawn with one call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<std::uint32_t> indices;
        ClipRect bounds;
        bool opaque = true; ///< No vertex is see-through.
    };

    /// Also drops the clip rectangle.
    void Clear();

    /// Cuts what is added from now on to a rectangle.
    void SetClip(std::optional<ClipRect> clip) { m_Clip = clip; }

    /// Four vertices to a quad, going round it either way. With no texture the colours alone are drawn.
    void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices);

    /// Three indices into `vertices` to a triangle.
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);

    [[nodiscard]] bool Empty() const { return m_BatchCount == 0; }
    [[nodiscard]] std::span<const DrawVertex> Vertices() const { return m_Vertices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

private:
    friend class FlatPainter;

    Batch* BatchFor(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices);
    void AddPolygon(Batch& batch, std::span<const DrawVertex> corners);

    std::vector<DrawVertex> m_Vertices;
    std::vector<Batch> m_Batches; ///< Those past m_BatchCount are spare.
    std::size_t m_BatchCount = 0;
    std::optional<ClipRect> m_Clip;
    mutable GpuGeometry m_Gpu;
};

} // namespace Engine
