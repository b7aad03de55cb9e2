/*
 * Builds a frame from the stage's cameras, sorted by depth, and then lays the overlay on top.
 * Cameras hidden by a later clear are dropped, and the rest are split in two: those up to the last
 * one with anti-aliasing go through an offscreen target and an edge filter, the others straight to
 * the framebuffer. One set of counts is shared by all the painters and starts over with each
 * screen.
 */
#include "engine/render/paint/FramePainter.h"

#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

// Needs a current context. The two names are those of Mesa's software rasterisers.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

} // namespace

FramePainter::FramePainter(const RenderStage& stage) : m_Stage(stage), m_Software(IsSoftwareRenderer()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // Every shader writes its colour multiplied by alpha.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The value for meshes without a normal array: while an attribute's array is disabled, GL
    // hands every vertex this constant.
    glVertexAttrib3f(kNormalAttribute, 0, 1, 0);
}

DrawCounts FramePainter::DrawScreen(GLuint framebuffer, glm::ivec2 size) {
    m_Counts = {};
    m_Stage.CamerasByDepth(m_Cameras);
    // A camera that clears its picture hides all those before it.
    std::span<Camera* const> cameras = m_Cameras;
    // The last match wins. With clears of colour, depth, colour, depth the span starts at index 2;
    // if no camera clears its picture, all of them stay.
    for (std::size_t index = 0; index < m_Cameras.size(); ++index) {
        if (m_Cameras[index]->Clear() != CameraClear::Depth) {
            cameras = std::span(m_Cameras).subspan(index);
        }
    }
    // Counts back to the last camera that wants smoothing. Those before it are smoothed as well,
    // since they share its picture: off, on, off gives 2.
    std::size_t smoothed = cameras.size();
    while (smoothed > 0 && !cameras[smoothed - 1]->AntiAliasing()) {
        --smoothed;
    }

    if (smoothed > 0) {
        DrawSmoothed(cameras.first(smoothed), framebuffer, size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        ClearColor({0, 0, 0, 1});
    }
    DrawCameras(cameras.subspan(smoothed), framebuffer, size);
    DrawOverlay(size);
    return m_Counts;
}

void FramePainter::DrawToTarget(const Camera& camera, RenderTarget& target) {
    m_Camera.Draw(camera, target.Framebuffer(), target.Size(), CameraPainter::Onto::Target);
    target.Resolve();
}

void FramePainter::DrawCameras(std::span<Camera* const> cameras, GLuint framebuffer, glm::ivec2 size) {
    for (const Camera* camera : cameras) {
        m_Camera.Draw(*camera, framebuffer, size, CameraPainter::Onto::Screen);
    }
}

void FramePainter::DrawSmoothed(std::span<Camera* const> cameras, GLuint framebuffer, glm::ivec2 size) {
    if (!m_Unsmoothed || m_Unsmoothed->Size() != size) {
        m_Unsmoothed = std::make_unique<RenderTarget>(size.x, size.y, m_Software ? 1 : 4);
    }
    // The caller passes at least one camera, so front() exists. One that clears only depth would
    // otherwise draw over what the last frame left here.
    if (cameras.front()->Clear() == CameraClear::Depth) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Unsmoothed->Framebuffer());
        ClearColor({0, 0, 0, 1});
    }
    DrawCameras(cameras, m_Unsmoothed->Framebuffer(), size);
    m_Unsmoothed->Resolve();

    if (!m_SmoothEdges) {
        m_SmoothEdges.emplace(m_Software ? "#define FILTER\n" : "", ShaderFile("Screen.vert"),
                              ShaderFile("SmoothEdges.frag"));
    }
    // The cameras have left the offscreen target bound, and it cannot be drawn to while it is
    // being read.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_SmoothEdges->Use();
    glUniform2f(m_SmoothEdges->Uniform("uTexel"), 1.0F / static_cast<float>(size.x), 1.0F / static_cast<float>(size.y));
    m_Unsmoothed->Bind(kPictureUnit, TextureWrap::Clamp);
    glDisable(GL_DEPTH_TEST);
    CoverTarget();
}

void FramePainter::DrawOverlay(glm::ivec2 size) {
    m_Overlay.clear();
    CollectLists(m_Stage, [&](DrawSource& source) { source.CollectOverlay(size, m_Overlay); });
    // An insertion sort: stable, and it takes no memory.
    for (auto next = m_Overlay.begin(); next != m_Overlay.end(); ++next) {
        // All before `next` is sorted already. The upper bound puts an equal order behind its
        // equals, so orders 1, 3, 1 become 1, 1, 3 with the earlier 1 still first.
        std::rotate(std::ranges::upper_bound(m_Overlay.begin(), next, next->order, {}, &PlacedList::order), next,
                    next + 1);
    }

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, counted from the bottom left corner.
    Mat4 toClip = glm::ortho<float>(0, static_cast<float>(size.x), 0, static_cast<float>(size.y));
    toClip[2][2] = 0; // Nothing is too near or too far.
    for (const PlacedList& placed : m_Overlay) {
        if (placed.list != nullptr) {
            m_Flat.Draw(*placed.list, toClip * placed.transform);
        }
    }
}

} // namespace Engine
