/*
 * Draws the stage's cameras and sources through one FramePainter, either to the window or to a
 * render target that can be read back. Drawing paths all begin with Painter(), which makes sure of
 * a context, builds the painter on first use and deletes dropped objects. OnPhase picks the path
 * by window mode, and captures share the unseen target with offscreen frames.
 */
#include "engine/render/Graphics.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/paint/FramePainter.h"

namespace Engine {

void RenderStage::CamerasByDepth(std::vector<Camera*>& sorted) const {
    // Inserting at the upper bound keeps cameras of equal depth in their enabling order: depths 1,
    // 0, 1 give 0, first 1, second 1.
    sorted.clear();
    for (Camera* camera : cameras) {
        sorted.insert(std::ranges::upper_bound(sorted, camera->Depth(), {}, &Camera::Depth), camera);
    }
}

Graphics::Graphics() : m_Window(Use<Window>()) {}

Graphics::~Graphics() {
    // Members are destroyed after this body, so any handles they hold are already empty by then.
    GpuHandle::ForgetAll();
}

void Graphics::AddSource(DrawSource* source) {
    RemoveSource(source);
    m_Stage.sources.emplace_back(source);
}

void Graphics::RemoveSource(DrawSource* source) {
    // Entries whose object has gone read as null and are swept out here too. AddSource calls this
    // first, so adding a source again moves it to the end.
    std::erase_if(m_Stage.sources, [&](DrawSource* other) { return other == source || other == nullptr; });
}

Bitmap Graphics::CaptureScreen() {
    return DrawUnseenScreen().ReadPixels();
}

void Graphics::DrawCamera(const Camera& camera, RenderTarget& target) {
    Painter().DrawToTarget(camera, target);
}

void Graphics::PrepareMipMaps() {
    if (m_Window.Mode() == WindowMode::OnDemand) {
        return; // It would start a context that may never be needed.
    }
    // Called for its side effect: the context must be current before textures are touched.
    Painter();
    Texture::PrepareMipMaps();
}

void Graphics::OnPhase(Phase phase) {
    if (phase != Phase::Draw) {
        return;
    }
    if (m_Window.Mode() == WindowMode::Offscreen) {
        DrawUnseenScreen();
        glFinish();
    } else if (m_Window.Mode() == WindowMode::Shown && !m_Window.IsMinimised()) {
        m_Counts = Painter().DrawScreen(0, Screen::Size());
        m_Window.Present();
    }
}

FramePainter& Graphics::Painter() {
    if (!m_Painter) {
        m_Window.RequireContext();
        m_Painter = std::make_unique<FramePainter>(m_Stage);
    }
    GpuHandle::DeleteDropped();
    return *m_Painter;
}

RenderTarget& Graphics::DrawUnseenScreen() {
    FramePainter& painter = Painter();
    const glm::ivec2 size = Screen::Size();
    if (!m_UnseenScreen || m_UnseenScreen->Size() != size) {
        m_UnseenScreen = std::make_unique<RenderTarget>(size.x, size.y, 1);
    }
    m_Counts = painter.DrawScreen(m_UnseenScreen->Framebuffer(), size);
    return *m_UnseenScreen;
}

} // namespace Engine
