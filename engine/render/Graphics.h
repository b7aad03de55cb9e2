#pragma once

#include "base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawSource.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Environment;
class FramePainter;
class Light;
class Outline;
class Renderer;
class RenderTarget;
class Window;

/// Whatever is enabled and takes part in drawing, in the order of its enabling. Components enter and leave themselves.
struct RenderStage {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<Outline*> outlines;
    std::vector<Base::Ref<DrawSource>> sources;

    /// Replaces `sorted` with the cameras in the order in which they draw.
    void CamerasByDepth(std::vector<Camera*>& sorted) const;
};

/// What went into a picture, shadows aside.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws each frame to the Window. Reach it with Use<Graphics>(); it touches no graphics API until something is drawn.
class Graphics final : public Service {
public:
    Graphics();
    ~Graphics() override;

    [[nodiscard]] RenderStage& Stage() { return m_Stage; }

    /// One that is a Base::Object need not be removed before it goes.
    void AddSource(DrawSource* source);
    void RemoveSource(DrawSource* source);

    /// Draws the screen as it is now, cameras and overlay, and reads it back. It works in any window mode.
    [[nodiscard]] Bitmap CaptureScreen();

    /// What Camera::Render does.
    void DrawCamera(const Camera& camera, RenderTarget& target);

    /// Starts the graphics context if need be and does Texture::PrepareMipMaps: a wait before the first textured
    /// pictures can hide its cost. Does nothing in a window that draws only captures.
    void PrepareMipMaps();

    /// Of the last screen that was drawn.
    [[nodiscard]] DrawCounts LastCounts() const { return m_Counts; }

    void OnPhase(Phase phase) override;

private:
    FramePainter& Painter();
    RenderTarget& DrawUnseenScreen();

    Window& m_Window;
    RenderStage m_Stage;
    std::unique_ptr<FramePainter> m_Painter;
    std::unique_ptr<RenderTarget> m_UnseenScreen;
    DrawCounts m_Counts;
};

} // namespace Engine
