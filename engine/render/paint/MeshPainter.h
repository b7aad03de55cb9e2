#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/paint/View.h"

namespace Engine {

/// One sub-mesh with its material.
struct MeshDraw {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    std::size_t subMesh = 0;
    const Material* material = nullptr;
    Bounds bounds; ///< In world space.
};

/// Draws meshes with materials, each by a program compiled for just the maps, lights and switches that it uses.
class MeshPainter {
public:
    explicit MeshPainter(const RenderStage& stage) : m_Stage(stage) {}

    /// Draws nothing if the shader does not compile, which is logged once.
    void Draw(const MeshDraw& draw, const View& view);

private:
    static constexpr std::size_t kMaxLamps = 3;

    /// The lights other than the sun, as Lighting.glsl takes them.
    struct Lamps {
        std::array<std::array<Vec4, 3>, kMaxLamps> uniforms{};
        std::size_t count = 0;
    };

    struct Variant {
        std::optional<Program> program;
        GLint model = -1;
        GLint normalMatrix = -1;
        GLint lamps = -1;
        std::vector<GLint> properties;
    };

    struct VariantKey {
        std::size_t shader = 0;
        std::uint64_t givenSwitches = 0; ///< A bit for each property.
        unsigned features = 0;
        std::size_t lamps = 0;

        auto operator<=>(const VariantKey&) const = default;
    };

    [[nodiscard]] Lamps ChooseLamps(const MeshDraw& draw, const View& view) const;
    [[nodiscard]] const Variant& VariantFor(const MeshDraw& draw, const View& view, std::size_t lamps);
    static void Compile(const Shader& shader, const VariantKey& key, Variant& variant);
    void Apply(const Material& material, const Variant& variant);

    const RenderStage& m_Stage;
    std::map<VariantKey, Variant> m_Variants;
    Texture m_White{Bitmap(1, 1, Pixel(255))}; ///< For a sampler that was given no texture.
};

/// Sets which side of a triangle is its front: a mirroring transform turns that round.
void SetFrontFace(const Mat4& meshToWorld);

} // namespace Engine
