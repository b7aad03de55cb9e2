/*
 * Stores pixels as floating-point colours, row by row, and derives new pictures from them without
 * changing the source. The blur and the normal map read past the borders through Within, which
 * clamps or wraps the index. Blurred depends on BoxBlurTurned swapping the axes on each pass.
 */
#include "tools/content/kit/Picture.h"

#include "base/Error.h"

#include <algorithm>

namespace Content {
namespace {

// For a count of 4, index -1 becomes 3 when repeating and 0 when clamping. Adding the count before
// the second remainder is what makes negative indices work.
int Within(int index, int count, Edges edges) {
    return edges == Edges::Repeat ? (index % count + count) % count : std::clamp(index, 0, count - 1);
}

/// A running mean along each row, written out as columns: twice over, it blurs both ways.
Picture BoxBlurTurned(const Picture& picture, int radius, Edges edges) {
    const int width = picture.Width();
    Picture result(picture.Height(), width);
    for (int y = 0; y < picture.Height(); ++y) {
        glm::vec4 sum(0);
        // Fills the window for x = 0. From there each step adds the pixel that enters and takes
        // off the one that leaves, so the cost per pixel does not grow with the radius.
        for (int x = -radius; x <= radius; ++x) {
            sum += picture.At(Within(x, width, edges), y);
        }
        for (int x = 0; x < width; ++x) {
            result.At(y, x) = sum / static_cast<float>(2 * radius + 1);
            sum +=
                picture.At(Within(x + radius + 1, width, edges), y) - picture.At(Within(x - radius, width, edges), y);
        }
    }
    return result;
}

} // namespace

Picture::Picture(int width, int height, glm::vec4 fill) : m_Width(width), m_Height(height) {
    constexpr int kLargest = 8192;
    if (width < 1 || height < 1 || width > kLargest || height > kLargest) {
        throw Base::Error("A picture cannot be " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
    }
    m_Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Picture Picture::Paint(int width, int height, const std::function<glm::vec4(glm::vec2)>& colourAt) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = colourAt((glm::vec2(x, y) + 0.5f) / glm::vec2(width, height));
        }
    }
    return picture;
}

glm::vec4 Picture::Sample(glm::vec2 uv) const {
    const glm::ivec2 last(m_Width - 1, m_Height - 1);
    // Pixel centres lie at halves: with a width of 4, u = 0.5 gives 1.5, midway between pixels 1
    // and 2. The clamp keeps both neighbours inside the picture.
    const glm::vec2 at = glm::clamp(uv * glm::vec2(m_Width, m_Height) - 0.5f, glm::vec2(0), glm::vec2(last));
    const glm::ivec2 low(at);
    const glm::ivec2 high = glm::min(low + 1, last);
    const glm::vec2 part = at - glm::vec2(low);
    return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), part.x),
                    glm::mix(At(low.x, high.y), At(high.x, high.y), part.x), part.y);
}

glm::vec4 Rgb(unsigned hex, float alpha) {
    return {glm::vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.0f, alpha};
}

Picture Blurred(const Picture& picture, int radius, Edges edges) {
    Picture result = BoxBlurTurned(picture, radius, edges);
    // Four passes blur twice in each direction. The number must stay even, or the result would
    // come out with its axes swapped.
    for (int pass = 1; pass < 4; ++pass) {
        result = BoxBlurTurned(result, radius, edges);
    }
    return result;
}

Picture Shrunk(const Picture& picture, int factor) {
    // Rounds down, so a width of 10 with a factor of 4 gives 2 and the last two columns are
    // dropped. A factor larger than the picture gives 0, which the constructor refuses.
    Picture result(picture.Width() / factor, picture.Height() / factor);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            glm::vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const glm::vec4 pixel = picture.At(x * factor + i % factor, y * factor + i / factor);
                // Colours are weighted by alpha so that clear pixels do not tint the mean: one
                // opaque red pixel and three clear ones give pure red with alpha 0.25.
                sum += glm::vec4(glm::vec3(pixel) * pixel.a, pixel.a);
            }
            // A block that is wholly clear keeps the zero fill, which avoids a division by zero.
            if (sum.a > 0) {
                result.At(x, y) = {glm::vec3(sum) / sum.a, sum.a / static_cast<float>(factor * factor)};
            }
        }
    }
    return result;
}

Picture NormalMap(const Picture& heights, float depth, Edges edges) {
    const auto height = [&](int x, int y) {
        return heights.At(Within(x, heights.Width(), edges), Within(y, heights.Height(), edges)).r * depth;
    };
    Picture result(heights.Width(), heights.Height());
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            // The differences span two pixels, hence the 2 in z. Rows run downwards, so y is
            // subtracted the other way round to make green point up. Level ground gives (0, 0, 2),
            // stored as (0.5, 0.5, 1).
            const glm::vec3 normal(height(x - 1, y) - height(x + 1, y), height(x, y + 1) - height(x, y - 1), 2);
            result.At(x, y) = {glm::normalize(normal) * 0.5f + 0.5f, 1};
        }
    }
    return result;
}

} // namespace Content
