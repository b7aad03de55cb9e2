#pragma once

#include "base/Bytes.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string_view>

namespace Engine {

/// Red, green, blue and alpha, 0 to 255; sRGB, not multiplied by alpha.
using Pixel = glm::u8vec4;

/// From 0..1, clamped.
[[nodiscard]] Pixel ToPixel(glm::vec4 color);

enum class PixelFormat {
    Rgba,  ///< Four bytes a pixel.
    Alpha, ///< One byte a pixel, read as white with that alpha: glyphs.
};

enum class RowOrder { BottomFirst, TopFirst };
enum class ChannelOrder { Rgba, Bgra };

/// Pixels in memory. Row 0 is the bottom one, and rows are packed. A plain value, usable on any thread.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;

    /// Filled with zeroes. Throws unless both sides are from 1 to kMaxSide.
    explicit Bitmap(int width = 1, int height = 1, PixelFormat format = PixelFormat::Rgba);
    Bitmap(int width, int height, Pixel fill);

    /// Reads PNG or JPEG. Throws, naming `name`, for anything else and for a damaged or truncated file.
    [[nodiscard]] static Bitmap Decode(Base::ByteView file, std::string_view name = "picture");
    [[nodiscard]] Base::Bytes EncodePng() const;
    [[nodiscard]] Base::Bytes EncodeJpeg(int quality = 90) const;

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] PixelFormat Format() const { return m_Format; }
    [[nodiscard]] int BytesPerPixel() const { return m_Format == PixelFormat::Rgba ? 4 : 1; }

    /// Outside the picture, At reads the nearest edge and Set does nothing.
    [[nodiscard]] Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel pixel);

    [[nodiscard]] Base::ByteView Data() const { return m_Data; }
    [[nodiscard]] std::span<std::uint8_t> Data() { return m_Data; }

    /// Copies in a block of this picture's format, whose rows are `stride` bytes apart, with its lower left at
    /// `corner`. Throws if it does not fit or `source` is too short.
    void Write(glm::ivec2 corner, glm::ivec2 size, Base::ByteView source, std::size_t stride, RowOrder rows,
               ChannelOrder channels = ChannelOrder::Rgba);

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const;
    [[nodiscard]] Base::Bytes TopFirstRgba() const;

    int m_Width;
    int m_Height;
    PixelFormat m_Format;
    Base::Bytes m_Data;
};

} // namespace Engine
