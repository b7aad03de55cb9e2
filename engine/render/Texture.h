#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"
#include "engine/scene/Asset.h"

namespace Engine {

enum class TextureFilter { Linear, Point };

/// Auto clamps in a draw list and repeats in a material.
enum class TextureWrap { Auto, Clamp, Repeat };

/// A picture that can be drawn: a .png or .jpg asset, or one made in code. Its pixels stay readable, and are uploaded
/// when it is first drawn after a change. Main thread only.
///
///     auto picture = std::make_shared<Texture>(Bitmap::Decode(reply, url));
///     frame->Edit().Write({0, 0}, size, bytes, stride, RowOrder::TopFirst, ChannelOrder::Bgra);
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels = Bitmap()) : m_Pixels(std::move(pixels)) {}

    [[nodiscard]] virtual glm::ivec2 Size() const { return {m_Pixels.Width(), m_Pixels.Height()}; }
    [[nodiscard]] int Width() const { return Size().x; }
    [[nodiscard]] int Height() const { return Size().y; }

    /// A copy of the pixels, whatever kind of texture it is.
    [[nodiscard]] virtual Bitmap ReadPixels() { return m_Pixels; }

    /// The pixels where they lie. A RenderTarget keeps none here.
    [[nodiscard]] const Bitmap& Pixels() const { return m_Pixels; }

    /// To change or replace, at any size. Ask again for each change.
    [[nodiscard]] Bitmap& Edit() {
        m_Stale = true;
        return m_Pixels;
    }

    /// On for a picture from a file. They keep a shrunken picture smooth, but are made again after each change.
    [[nodiscard]] bool HasMipMaps() const { return m_MipMaps; }
    void SetMipMaps(bool on);

    [[nodiscard]] TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter) { m_Filter = filter; }
    [[nodiscard]] TextureWrap Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap) { m_Wrap = wrap; }

    /// Stands in for a Sprite of the whole picture.
    [[nodiscard]] std::shared_ptr<Asset> ConvertTo(Base::Type type) override;

    /// For the painters: binds it, with its colours multiplied by alpha, to a texture unit of the current context.
    void Bind(int unit, TextureWrap usualWrap);
    /// Known once it has been bound.
    [[nodiscard]] bool IsOpaque() const { return m_Opaque; }

    /// Has the current context make mip-maps once for each kind of picture size, so that the first pictures of each
    /// kind do not wait for it. A software renderer builds its code for that on first use, some 40 ms for each of
    /// four kinds (each side a power of two or not); a GPU's driver takes next to nothing. Call it where a wait hides
    /// it.
    static void PrepareMipMaps();

protected:
    /// Fills the bound texture, which is new or out of date.
    virtual void Upload();
    [[nodiscard]] unsigned GpuName() { return m_Gpu.Name(); }

private:
    Bitmap m_Pixels;
    bool m_MipMaps = false;
    TextureFilter m_Filter = TextureFilter::Linear;
    TextureWrap m_Wrap = TextureWrap::Auto;

    GpuHandle m_Gpu{GpuHandle::Kind::Texture};
    bool m_Stale = true;
    bool m_Opaque = false;
};

} // namespace Engine
