/*
 * A texture that can be drawn into and read back. Upload makes the storage late, when the texture
 * is first needed, with an extra multisampled framebuffer if more than one sample is in use.
 * Drawing goes to the one that Framebuffer names; Resolve must then run before the texture or
 * ReadPixels shows multisampled drawing.
 */
#include "engine/render/RenderTarget.h"

#include "base/Format.h"
#include "engine/render/gl/Program.h"

namespace Engine {

namespace {

// Attaches to whichever framebuffer is bound at the time. A sample count of 0 makes ordinary
// storage.
void AttachStorage(GpuHandle& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void ClearToNothing() {
    const GLfloat nothing[4] = {};
    glClearBufferfv(GL_COLOR, 0, nothing);
}

// Turns colors that were multiplied by alpha back into plain ones, rounding to nearest: 64 at
// alpha 128 becomes 128. Alpha 0 has nothing to divide by and 255 would change nothing, so both
// are skipped. The cap holds colors brighter than their alpha at 255.
void DivideByAlpha(std::span<std::uint8_t> rgba) {
    for (std::size_t offset = 0; offset < rgba.size(); offset += 4) {
        const unsigned alpha = rgba[offset + 3];
        for (std::size_t channel = 0; channel < 3 && alpha != 0 && alpha != 255; ++channel) {
            rgba[offset + channel] = std::min((rgba[offset + channel] * 255U + alpha / 2) / alpha, 255U);
        }
    }
}

// Converting a float that is too large, or not a number, to int is undefined, so both are dealt
// with first. The limit also leaves room to add a corner and a size without overflow.
int WholePixels(float value) {
    constexpr float kLimit = 2 * Bitmap::kMaxSide;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : m_Size(width, height), m_Samples(samples) {
    if (width < 1 || height < 1 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw Base::Error(Base::Format("A render target cannot be {0} x {1} pixels", width, height));
    }
}

Bitmap RenderTarget::ReadPixels() {
    return ReadPixels(Rect::FromMinMax({0, 0}, m_Size));
}

// The picture has the size asked for, at least 1 x 1, even where the area leaves the target. On a
// target 100 wide, x -10 and width 30 read 20 columns from 0 and write them at column 10. With no
// overlap, or before any storage exists, the new bitmap is returned as it is.
Bitmap RenderTarget::ReadPixels(Rect area) {
    Bitmap picture(std::max(WholePixels(area.width), 1), std::max(WholePixels(area.height), 1));
    const glm::ivec2 corner(WholePixels(area.x), WholePixels(area.y));
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 size = glm::min(corner + glm::ivec2(picture.Width(), picture.Height()), m_Size) - from;
    if (!m_Resolved.Exists() || size.x <= 0 || size.y <= 0) {
        return picture;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Resolved.Name());
    if (from == corner && size == glm::ivec2(picture.Width(), picture.Height())) {
        // All of it lies inside, and both keep the bottom row first: read straight into the picture, with no second
        // copy of what may be a poster of eight megabytes.
        glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data().data());
        DivideByAlpha(picture.Data());
        return picture;
    }
    Bitmap inside(size.x, size.y);
    glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, inside.Data().data());
    DivideByAlpha(inside.Data());
    picture.Write(from - corner, size, inside.Data(), static_cast<std::size_t>(size.x) * 4, RowOrder::BottomFirst);
    return picture;
}

unsigned RenderTarget::Framebuffer() {
    if (!m_Resolved.Exists()) {
        // Goes through the texture's binding so that the framebuffers exist before one is named.
        Bind(kPictureUnit, TextureWrap::Clamp);
    }
    return m_Multisampled.Exists() ? m_Multisampled.Name() : m_Resolved.Name();
}

// The samples are merged first, as the smaller levels are made from the merged picture. Without
// multisampling the drawing is already in the texture.
void RenderTarget::Resolve() {
    if (m_Multisampled.Exists()) {
        CopyFramebuffer(m_Multisampled.Name(), m_Resolved.Name(), m_Size, GL_COLOR_BUFFER_BIT);
    }
    if (HasMipMaps()) {
        Bind(kPictureUnit, TextureWrap::Clamp);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void RenderTarget::Upload() {
    if (!m_Resolved.Exists()) {
        // This may happen in the middle of a pass that shows the target before anything has drawn into it.
        GLint previous = 0;
        // Put back below, before the failure is thrown, so that the pass goes on drawing where it
        // was.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        // Held to what the driver offers; a single sample counts as none.
        const int samples = m_Samples > 1 ? std::min(m_Samples, mostSamples) : 0;

        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName(), 0);
        // New storage has undefined contents, so it is cleared in case it is shown before it is
        // drawn into.
        ClearToNothing();
        if (samples > 1) {
            glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled.Name());
            AttachStorage(m_SampleColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Size, samples);
            ClearToNothing();
        }
        // Joins the framebuffer bound last, the one that is drawn into, and needs the same sample
        // count as its color for the framebuffer to be complete.
        AttachStorage(m_Depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, m_Size, samples);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        if (!complete) {
            throw Base::Error(Base::Format("The graphics driver cannot draw into {0} x {1} pixels", Width(), Height()));
        }
    }
    if (HasMipMaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace Engine
