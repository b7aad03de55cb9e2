/*
 * Keeps pixels with the bottom row first and converts them from and to picture files, which start
 * at the top. Decode checks the file's ends, then its stated size, and only then decodes, with
 * Write turning the rows over. The encoders turn them back, by a negative stride or through a
 * flipped copy. Offset alone maps coordinates to bytes, so the other methods work for both pixel
 * formats.
 */
#include "engine/render/Bitmap.h"

#include "base/Error.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace Engine {

namespace {

/// Bounds what a few hostile bytes can make us allocate.
constexpr std::int64_t kMaxDecodedPixels = 64 << 20;

// Called by the encoder with each piece of output; `bytes` is the buffer that was passed beside
// this function.
void Append(void* bytes, void* data, int size) {
    auto& target = *static_cast<Base::Bytes*>(bytes);
    const auto* first = static_cast<const std::uint8_t*>(data);
    target.insert(target.end(), first, first + size);
}

/// The decoder pads a file that stops short, so the closing mark is looked for here.
void RequireWholeFile(std::string_view file, std::string_view name) {
    const bool png = file.starts_with("\x89PNG");
    if (!png && !file.starts_with("\xFF\xD8\xFF")) {
        throw Base::Error(fmt::format("{}: not a PNG or JPEG picture", name));
    }
    // A JPEG may embed a thumbnail with an end mark of its own, so the search starts at the last
    // scan. With no scan at all, rfind gives npos, and the search from there fails too.
    const std::size_t end = png ? file.rfind("IEND") : file.find("\xFF\xD9", file.rfind("\xFF\xDA"));
    if (end == std::string_view::npos) {
        throw Base::Error(fmt::format("{}: the picture is cut short", name));
    }
}

} // namespace

Pixel ToPixel(glm::vec4 color) {
    // Written so that a NaN becomes 0.
    const auto channel = [](float value) { return value > 0 ? std::min(value, 1.0F) * 255.0F + 0.5F : 0.0F; };
    // Conversion to a byte truncates, hence the added half: 0.5 gives 128, and 1 gives 255.5, so
    // 255.
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : m_Width(width), m_Height(height), m_Format(format) {
    // Checked before Offset, where a negative side would turn into a huge size.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw Base::Error(fmt::format("A picture cannot be {} x {} pixels", width, height));
    }
    // The offset of the row past the last is the size of the whole: 4 x 3 colour pixels take 48
    // bytes.
    m_Data.resize(Offset(0, height));
}

Bitmap::Bitmap(int width, int height, Pixel fill) : Bitmap(width, height) {
    for (std::size_t offset = 0; offset < m_Data.size(); offset += sizeof fill) {
        std::memcpy(&m_Data[offset], &fill, sizeof fill);
    }
}

Bitmap Bitmap::Decode(Base::ByteView file, std::string_view name) {
    RequireWholeFile(Base::AsText(file), name);
    const int length = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads the header alone, so that the limits apply before the decoder allocates. 8192 x 8192
    // just passes; 16384 x 16384 does not, though each side is allowed. A header that cannot be
    // read is left for the decoder to refuse.
    if (stbi_info_from_memory(file.data(), length, &width, &height, &channels) != 0 &&
        (std::max(width, height) > kMaxSide || std::int64_t{width} * height > kMaxDecodedPixels)) {
        throw Base::Error(fmt::format("{}: {} x {} pixels is too large", name, width, height));
    }
    // The 4 asks for four channels whatever the file holds, which matches the colour format below.
    // The pointer frees the pixels even if a later step throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        throw Base::Error(fmt::format("{}: the picture is damaged", name));
    }
    Bitmap bitmap(width, height);
    bitmap.Write({0, 0}, {width, height}, {pixels.get(), bitmap.m_Data.size()}, bitmap.Offset(0, 1),
                 RowOrder::TopFirst);
    return bitmap;
}

Base::Bytes Bitmap::EncodePng() const {
    Base::Bytes file;
    // The encoder wants the top row first. Colour rows are handed over from the top one down, a negative stride apart,
    // rather than copied upside down first; glyphs are widened to colour.
    const Base::Bytes converted = m_Format == PixelFormat::Rgba ? Base::Bytes() : TopFirstRgba();
    const int stride = m_Width * 4;
    // The last row in memory is the top one, and the negative stride walks down from it to the
    // start of the data.
    const std::uint8_t* top = m_Format == PixelFormat::Rgba ? &m_Data[Offset(0, m_Height - 1)] : converted.data();
    if (stbi_write_png_to_func(Append, &file, m_Width, m_Height, 4, top,
                               m_Format == PixelFormat::Rgba ? -stride : stride) == 0) {
        throw Base::Error("The picture could not be encoded as PNG");
    }
    return file;
}

Base::Bytes Bitmap::EncodeJpeg(int quality) const {
    Base::Bytes file;
    // No stride can be given here, so colour is copied top first as well. The temporary lives
    // until the call has returned.
    if (stbi_write_jpg_to_func(Append, &file, m_Width, m_Height, 4, TopFirstRgba().data(), quality) == 0) {
        throw Base::Error("The picture could not be encoded as JPEG");
    }
    return file;
}

Pixel Bitmap::At(int x, int y) const {
    const std::uint8_t* at = &m_Data[Offset(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1))];
    return m_Format == PixelFormat::Rgba ? Pixel(at[0], at[1], at[2], at[3]) : Pixel(255, 255, 255, at[0]);
}

void Bitmap::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return;
    }
    if (m_Format == PixelFormat::Rgba) {
        std::memcpy(&m_Data[Offset(x, y)], &pixel, sizeof pixel);
    } else {
        // Only alpha is stored; At later gives white for the rest.
        m_Data[Offset(x, y)] = pixel.a;
    }
}

void Bitmap::Write(glm::ivec2 corner, glm::ivec2 size, Base::ByteView source, std::size_t stride, RowOrder rows,
                   ChannelOrder channels) {
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const std::size_t rowBytes = Offset(size.x, 0);
    // Subtracting from the picture's side, rather than adding corner and size, cannot overflow.
    // The last row needs no padding after it: 2 x 3 colour pixels with a stride of 16 need 16 * 2
    // + 8 = 40 bytes.
    if (corner.x < 0 || corner.y < 0 || size.x > m_Width - corner.x || size.y > m_Height - corner.y ||
        source.size() < stride * (size.y - 1) + rowBytes) {
        throw Base::Error(fmt::format("{} bytes cannot fill {} x {} pixels at ({}, {}) of a {} x {} picture",
                                      source.size(), size.x, size.y, corner.x, corner.y, m_Width, m_Height));
    }
    for (int row = 0; row < size.y; ++row) {
        // With the top first, three rows written at y = 5 land on rows 7, 6 and 5.
        std::uint8_t* target =
            &m_Data[Offset(corner.x, corner.y + (rows == RowOrder::TopFirst ? size.y - 1 - row : row))];
        std::memcpy(target, &source[stride * row], rowBytes);
        if (channels == ChannelOrder::Bgra && m_Format == PixelFormat::Rgba) {
            for (std::size_t offset = 0; offset < rowBytes; offset += 4) {
                std::swap(target[offset], target[offset + 2]);
            }
        }
    }
}

std::size_t Bitmap::Offset(int x, int y) const {
    // Widened before multiplying, so that the product is not computed as an int.
    return (static_cast<std::size_t>(y) * m_Width + x) * BytesPerPixel();
}

Base::Bytes Bitmap::TopFirstRgba() const {
    Bitmap flipped(m_Width, m_Height);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            flipped.Set(x, m_Height - 1 - y, At(x, y));
        }
    }
    // A member of a local is not moved out by itself; without the move the pixels would be copied.
    return std::move(flipped.m_Data);
}

} // namespace Engine
