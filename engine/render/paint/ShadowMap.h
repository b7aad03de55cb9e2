#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/paint/View.h"

namespace Engine {

/// The depth of the scene as the sun sees it. What stands still is drawn once and kept; what has moved lately is drawn
/// over a copy of that, and only in frames when something did move.
class ShadowMap {
public:
    static constexpr int kSide = 2048;

    /// Brings the map up to date and binds it. False if nothing casts a shadow. Changes the framebuffer and viewport.
    bool Update(const RenderStage& stage, const View& view);

    /// To texture coordinates and depth.
    [[nodiscard]] Mat4 WorldToMap() const;
    /// The width of one texel in the world.
    [[nodiscard]] float TexelSize() const { return 2 * m_Radius / kSide; }

private:
    struct Caster {
        Renderer* renderer;
        const Mesh* mesh;
        bool moving;
    };

    struct Layer {
        GpuHandle texture{GpuHandle::Kind::Texture};
        GpuHandle framebuffer{GpuHandle::Kind::Framebuffer};
        std::uint64_t contents = 0; ///< A digest of what was drawn into it.

        void BindTexture();
        GLuint Framebuffer();
    };

    Bounds Collect(const RenderStage& stage, const View& view);
    void Aim(const Light& sun, const Bounds& casters);
    [[nodiscard]] std::uint64_t Digest(bool moving) const;
    void DrawCasters(bool moving);

    std::vector<Caster> m_Casters;
    std::uint64_t m_Updates = 0;
    Vec3 m_Centre{0};
    float m_Radius = 0;
    Mat4 m_WorldToClip{1};
    Layer m_Still;
    Layer m_Live;
    std::optional<Program> m_Program;
};

} // namespace Engine
