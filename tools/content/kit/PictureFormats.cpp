/*
 * Draws SVG text with librsvg and cairo, and encodes pictures with stb_image_write. DrawSvg
 * renders to a cairo surface, whose premultiplied pixels FromPremultiplied turns into the straight
 * alpha of Picture. Both encoders get their bytes from Quantised and collect the output through
 * the Append callback.
 */
#include "base/Error.h"
#include "tools/content/kit/Picture.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace Content {
namespace {

// A unique_ptr whose deleter is an empty type that converts to the function Free. Free is not
// called for a null pointer.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Takes ownership of the error. Its message is copied into the string before unwinding frees it.
[[noreturn]] void ThrowSvgError(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Base::Error(std::string("Cannot draw the SVG: ") + (error != nullptr ? error->message : "no reason given"));
}

Picture FromPremultiplied(cairo_surface_t* surface) {
    // cairo may still hold back drawing; without the flush the memory could be out of date.
    cairo_surface_flush(surface);
    Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Advances by the stride, since cairo may make rows longer than their pixels.
    for (int y = 0; y < picture.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < picture.Width(); ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            // Divides the colour by alpha to undo the premultiplying: 0x80800000 has alpha and red
            // of 128/255, which gives full red at that alpha. Where alpha is 0 the pixel keeps the
            // picture's clear fill. Rgb masks out the alpha byte.
            if (const float alpha = static_cast<float>(argb >> 24) / 255; alpha > 0) {
                picture.At(x, y) = {glm::vec3(Rgb(argb)) / alpha, alpha};
            }
        }
    }
    return picture;
}

/// A clear pixel takes the colour of a visible neighbour, or filtering would draw a dark fringe round every shape.
glm::vec4 WithoutFringe(const Picture& picture, int x, int y) {
    glm::vec4 best = picture.At(x, y);
    if (best.a > 0) {
        return best;
    }
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, picture.Height() - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, picture.Width() - 1); ++nx) {
            // The neighbour with the highest alpha wins, and the first of them on a tie. If none
            // is visible, the pixel keeps its own colour.
            best = picture.At(nx, ny).a > best.a ? picture.At(nx, ny) : best;
        }
    }
    return {glm::vec3(best), 0};
}

Base::Bytes Quantised(const Picture& picture, int channels) {
    Base::Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * channels);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Adding a half makes the cast round to the nearest: 0.5 becomes 128. The clamp comes
            // first, so 1 gives 255.5 and is cut to 255 without overflowing a byte.
            const glm::vec4 pixel = glm::clamp(WithoutFringe(picture, x, y), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int channel = 0; channel < channels; ++channel) {
                bytes.push_back(static_cast<std::uint8_t>(pixel[channel]));
            }
        }
    }
    return bytes;
}

bool IsOpaque(const Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The tolerance loses nothing, as 0.999 would be written as 255 anyway.
            if (picture.At(x, y).a < 0.999f) {
                return false;
            }
        }
    }
    return true;
}

// The encoder may deliver a file in several pieces, so each call adds to the end.
void Append(void* file, void* data, int size) {
    auto& bytes = *static_cast<Base::Bytes*>(file);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

} // namespace

Picture DrawSvg(std::string_view svg, const std::filesystem::path& file) {
    GError* error = nullptr;
    // The stream reads the caller's text without copying it, so `svg` must stay valid until the
    // drawing is loaded.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
    // Without a file there is no base, and so nothing to resolve relative links against.
    const Owned<GFile, g_object_unref> base(file.empty() ? nullptr : g_file_new_for_path(file.c_str()));
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!drawing) {
        ThrowSvgError(error);
    }
    // Starts at zero; only the width and height are filled in below, so the drawing is placed at
    // the surface's top left corner.
    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height)) {
        throw Base::Error("The <svg> element needs a width and a height in pixels");
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &area, &error)) {
        ThrowSvgError(error);
    }
    return FromPremultiplied(surface.get());
}

Base::Bytes EncodePng(const Picture& picture) {
    const int channels = IsOpaque(picture) ? 3 : 4;
    Base::Bytes file;
    // The temporary from Quantised lives until the call returns. The final 0 tells the encoder
    // that rows follow each other without gaps.
    if (!stbi_write_png_to_func(Append, &file, picture.Width(), picture.Height(), channels,
                                Quantised(picture, channels).data(), 0)) {
        throw Base::Error("Cannot encode the PNG");
    }
    return file;
}

Base::Bytes EncodeJpeg(const Picture& picture, int quality) {
    Base::Bytes file;
    // Three channels drop alpha without blending, so a half-clear pixel is written in its full
    // colour.
    if (!stbi_write_jpg_to_func(Append, &file, picture.Width(), picture.Height(), 3, Quantised(picture, 3).data(),
                                quality)) {
        throw Base::Error("Cannot encode the JPEG");
    }
    return file;
}

} // namespace Content
