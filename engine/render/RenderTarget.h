#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace Engine {

/// A texture that a camera draws into, with depth. It is clear until then. Main thread only.
///
///     RenderTarget target(1080, 1920);
///     camera.Render(target);
///     auto poster = std::make_shared<Texture>(target.ReadPixels());
class RenderTarget final : public Texture {
public:
    /// `samples` above 1 smooths edges; it gets the most there are if that is fewer. Throws for an impossible size.
    RenderTarget(int width, int height, int samples = 4);

    [[nodiscard]] glm::ivec2 Size() const override { return m_Size; }

    [[nodiscard]] Bitmap ReadPixels() override;

    /// A picture of the area's size, cut to whole pixels and at least 1 x 1. What lies outside the target is clear.
    [[nodiscard]] Bitmap ReadPixels(Rect area);

    /// For the painters: the framebuffer to draw into, and what must follow before the picture is used.
    [[nodiscard]] unsigned Framebuffer();
    void Resolve();

private:
    void Upload() override;

    glm::ivec2 m_Size;
    int m_Samples;
    GpuHandle m_Resolved{GpuHandle::Kind::Framebuffer};
    GpuHandle m_Multisampled{GpuHandle::Kind::Framebuffer};
    GpuHandle m_SampleColors{GpuHandle::Kind::Renderbuffer};
    GpuHandle m_Depth{GpuHandle::Kind::Renderbuffer};
};

} // namespace Engine
