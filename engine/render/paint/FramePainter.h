#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/paint/CameraPainter.h"

namespace Engine {

/// Puts the cameras' pictures and the overlay together, and smooths edges. It, and every painter below it, needs the
/// graphics context to be current for as long as it lives.
class FramePainter {
public:
    explicit FramePainter(const RenderStage& stage);

    DrawCounts DrawScreen(GLuint framebuffer, glm::ivec2 size);
    void DrawToTarget(const Camera& camera, RenderTarget& target);

private:
    void DrawCameras(std::span<Camera* const> cameras, GLuint framebuffer, glm::ivec2 size);
    void DrawSmoothed(std::span<Camera* const> cameras, GLuint framebuffer, glm::ivec2 size);
    void DrawOverlay(glm::ivec2 size);

    const RenderStage& m_Stage;
    /// Multisampling nearly doubles the cost of a frame on a software renderer, which gets a filter instead.
    bool m_Software;
    DrawCounts m_Counts;
    FlatPainter m_Flat{m_Counts};
    CameraPainter m_Camera{m_Stage, m_Flat, m_Counts};
    std::unique_ptr<RenderTarget> m_Unsmoothed;
    std::optional<Program> m_SmoothEdges;
    std::vector<Camera*> m_Cameras;
    std::vector<PlacedList> m_Overlay;
};

} // namespace Engine
