/*
 * Brings a picture's pixels to the graphics card when it is bound, if they are new or have
 * changed. Edit and SetMipMaps only mark the texture stale; Bind then calls the virtual Upload,
 * which relies on the texture being bound already. Filter and wrapping are set at each Bind, so
 * changing them costs no upload. Multiplying by alpha happens on a copy, and m_Pixels keeps the
 * colours as they were given.
 */
#include "engine/render/Texture.h"

#include "engine/render/Sprite.h"
#include "engine/render/gl/Program.h"

namespace Engine {

namespace {

bool AllOpaque(Base::ByteView rgba) {
    std::uint8_t alpha = 255;
    for (std::size_t offset = 3; offset < rgba.size(); offset += 4) {
        // The result stays 255 only if no alpha has a bit missing. An empty picture counts as
        // opaque.
        alpha &= rgba[offset];
    }
    return alpha == 255;
}

/// Filtering colours that are not multiplied by alpha would draw a dark fringe round every shape.
Base::ByteView MultiplyByAlpha(Base::ByteView rgba, Base::Bytes& result) {
    result.assign(rgba.begin(), rgba.end());
    for (std::size_t offset = 0; offset < result.size(); offset += 4) {
        const unsigned alpha = result[offset + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where
            // plain division would give 50.
            result[offset + channel] = static_cast<std::uint8_t>((result[offset + channel] * alpha + 127) / 255);
        }
    }
    return result;
}

} // namespace

void Texture::SetMipMaps(bool on) {
    // An earlier change that still waits for its upload must not be forgotten when the setting
    // stays the same.
    m_Stale = m_Stale || on != m_MipMaps;
    m_MipMaps = on;
}

std::shared_ptr<Asset> Texture::ConvertTo(Base::Type type) {
    if (type != Base::Type::Of<Sprite>()) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::static_pointer_cast<Texture>(shared_from_this()));
    sprite->SetAssetName(AssetName());
    return sprite;
}

void Texture::Bind(int unit, TextureWrap usualWrap) {
    const bool upload = m_Stale || !m_Gpu.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Gpu.Name());
    if (upload) {
        m_Stale = false;
        Upload();
    }
    // Point filtering reads the full-size level alone, even with mip-maps on.
    const GLint filter = m_Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool repeat = (m_Wrap == TextureWrap::Auto ? usualWrap : m_Wrap) == TextureWrap::Repeat;
    // Blending two mip-maps would double the cost of every look-up.
    SetSampling(GL_TEXTURE_2D, m_MipMaps && filter == GL_LINEAR ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::PrepareMipMaps() {
    // Three levels, so that a smaller level is read as well as the largest.
    for (const glm::ivec2 size : {glm::ivec2(5, 5), glm::ivec2(5, 4), glm::ivec2(4, 5), glm::ivec2(4, 4)}) {
        GpuHandle texture(GpuHandle::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::Upload() {
    const bool glyphs = m_Pixels.Format() == PixelFormat::Alpha;
    m_Opaque = !glyphs && AllOpaque(m_Pixels.Data());
    // It is declared out here because data may point into it until glTexImage2D has read the
    // pixels.
    Base::Bytes multiplied;
    const Base::ByteView data = glyphs || m_Opaque ? Pixels().Data() : MultiplyByAlpha(m_Pixels.Data(), multiplied);

    // Rows follow each other without padding. At the usual alignment of 4, a glyph row of 5 bytes
    // would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, glyphs ? GL_R8 : GL_RGBA8, Width(), Height(), 0, glyphs ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, data.data());
    // A glyph's single channel is read as all four, which is white already multiplied by alpha.
    // The other case sets the channels back, since the same texture may have held glyphs before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, glyphs ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, glyphs ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, glyphs ? GL_RED : GL_ALPHA);
    if (m_MipMaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace Engine
