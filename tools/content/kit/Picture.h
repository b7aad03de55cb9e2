#pragma once

#include "base/Bytes.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Content {

/// Pixels as they go into a file: red, green, blue and straight alpha from 0 to 1, no gamma applied, top row first.
/// A position `uv` runs from (0, 0) at the top left corner to (1, 1) at the bottom right.
class Picture {
public:
    Picture(int width, int height, glm::vec4 fill = glm::vec4(0));

    /// Asks `colourAt` for the middle of each pixel.
    [[nodiscard]] static Picture Paint(int width, int height, const std::function<glm::vec4(glm::vec2 uv)>& colourAt);

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }

    [[nodiscard]] glm::vec4& At(int x, int y) { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    [[nodiscard]] glm::vec4 At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }

    /// Bilinear; beyond an edge, that edge's colour.
    [[nodiscard]] glm::vec4 Sample(glm::vec2 uv) const;

private:
    int m_Width;
    int m_Height;
    std::vector<glm::vec4> m_Pixels;
};

/// What a filter finds beyond the edges.
enum class Edges { Clamp, Repeat };

/// 0xRRGGBB as it is written in a style sheet.
[[nodiscard]] glm::vec4 Rgb(unsigned hex, float alpha = 1);

/// Draws SVG text at its own width and height. Given the `file` that the text is from, it may link to files in and
/// below that file's folder. The fonts are "LXGW WenKai" and "WenQuanYi Micro Hei".
[[nodiscard]] Picture DrawSvg(std::string_view svg, const std::filesystem::path& file = {});

/// Close to a Gaussian blur that reaches about twice `radius` pixels.
[[nodiscard]] Picture Blurred(const Picture& picture, int radius, Edges edges = Edges::Clamp);

/// Averages blocks of `factor` by `factor` pixels, weighted by alpha.
[[nodiscard]] Picture Shrunk(const Picture& picture, int factor);

/// A glTF normal map (red to the right, green to the top) of the red channel, white standing `depth` pixels high.
[[nodiscard]] Picture NormalMap(const Picture& heights, float depth, Edges edges = Edges::Clamp);

/// Without an alpha channel if every pixel is opaque.
[[nodiscard]] Base::Bytes EncodePng(const Picture& picture);
[[nodiscard]] Base::Bytes EncodeJpeg(const Picture& picture, int quality = 90);

} // namespace Content
