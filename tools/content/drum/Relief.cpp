/*
 * Turns motif drawings into pictures of heights, and those into normal and wear maps. An Ornament
 * reads the motifs and one named design, and lays out its bands as ranges of the radius on the
 * face and of the height on the body. FaceHeights and BodyHeights draw a motif for each band
 * through DrawMotif, then look up the band of each pixel and repeat the motif along it.
 * Relief::FromHeights makes the two maps from such a picture, and Write stores them.
 */
#include "tools/content/drum/Relief.h"

#include "base/Error.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Noise.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <numbers>

namespace Content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The raised line between two bands, and the space that the motifs leave for it, as fractions of the radius or height.
constexpr float kLineWidth = 0.0055f;
// Must stay above kLineWidth, so that the line has sunk to nothing before the motif starts.
constexpr float kMargin = 0.009f;

float Line(float distance) {
    // The edges run from high to low, so the result falls with distance: 1 up to 0.00165, and 0
    // from 0.0055 on.
    return glm::smoothstep(kLineWidth, kLineWidth * 0.3f, std::abs(distance));
}

/// `along` counts repeats; `down` runs from 0 to 1 across the band, which is `width` wide.
float BandHeight(const Picture& motif, float along, float down, float width) {
    // Maps the band without its margins to 0 to 1. In a band 0.1 wide the motif runs from 0.09 to
    // 0.91 of `down`. A band has to be wider than both margins, 0.018, or this divides by zero or
    // turns the motif over.
    const float inner = (down * width - kMargin) / (width - 2 * kMargin);
    const float drawn = inner > 0 && inner < 1 ? motif.Sample({glm::fract(along), inner}).r : 0;
    return std::max({drawn * 0.85f, Line(down * width), Line((1 - down) * width)});
}

/// A star with a ridge along each ray, and chevrons between the rays. `radius` is 1 at their tips.
float SunHeight(float radius, float turns, int rays) {
    // 0 on the ridge of a ray and 1 halfway to the next. The star's edge thus lies at radius 1 on
    // a ridge and at 1 / 2.6, about 0.38, between two.
    const float offRay = std::abs(glm::fract(turns * static_cast<float>(rays)) - 0.5f) * 2;
    const float edge = 1 / (1 + 1.6f * offRay);
    const float inside = edge - radius;
    const float star = glm::smoothstep(0.0f, 0.03f, inside) * (0.8f + 2.2f * inside);
    // These depend on the distance from the star's edge, so they follow its zigzag. They fade out
    // before the line round the sun.
    const float chevrons = glm::smoothstep(0.1f, 0.8f, std::sin(inside * 46)) * glm::smoothstep(0.96f, 0.92f, radius);
    // The cap flattens the middle: at the centre the star would reach 3, but stops at 1.86.
    return inside > 0 ? std::min(star, 1.7f + 0.4f * (0.4f - radius)) : chevrons * 0.55f;
}

float Aspect(const Picture& picture) {
    return static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
}

} // namespace

Relief Relief::FromHeights(const Picture& heights, Edges edges) {
    const Picture around = Blurred(heights, heights.Width() / 200, edges);
    const Picture soft = Blurred(heights, 1, edges);
    const auto sampled = [&](glm::vec2 uv) { return glm::mix(heights.Sample(uv).r, soft.Sample(uv).r, 0.7f); };
    const Picture cast = Picture::Paint(heights.Width(), heights.Height(), [&](glm::vec2 uv) {
        return glm::vec4(sampled(uv) + 0.3f * Noise(uv * 20.0f, 20) + 0.045f * Noise(uv * 150.0f, 150));
    });
    const Picture wear = Picture::Paint(heights.Width(), heights.Height(), [&](glm::vec2 uv) {
        // Brightens what stands above its surroundings and darkens what lies below. Level ground
        // at height 0 gets 0.74; a ridge of 1 where the average is 0.4 gets 1.54, so readers must
        // expect values above 1.
        const float open = 0.74f + 0.26f * std::min(sampled(uv), 1.0f) + 0.9f * (sampled(uv) - around.Sample(uv).r);
        return glm::vec4(open, 0.5f + 0.3f * Noise(uv * 4.0f, 4) + 0.36f * FractalNoise(uv * 18.0f, 4, 18), 0.5f, 1);
    });
    // The slope from pixel to pixel shrinks as the picture grows, so the strength grows with the
    // width: about 2.5 at 1056 pixels.
    return {NormalMap(cast, static_cast<float>(heights.Width()) / 420, edges), wear};
}

void Relief::Write(Job& job, const std::string& stem) const {
    job.Write(stem + "Normal.jpg", EncodeJpeg(normals, 91));
    job.Write(stem + "Wear.jpg", EncodeJpeg(Shrunk(wear, 2), 91));
}

Ornament::Ornament(Job& job, const std::string& name) : m_Motifs(job.ReadText("Recipes/Drum/Motifs.svg")) {
    const nlohmann::json design = nlohmann::json::parse(job.ReadText("Recipes/Drum/Ornaments.json")).at(name);
    // Shares the range out by the weights in the list. Weights 1 and 3 from 0.05 to 0.97 give
    // bands of 0.05 to 0.28 and 0.28 to 0.97. Each starts exactly where the last one ended, so
    // there are no gaps. A list must not be empty, as the drawing reads its last band.
    const auto spread = [](const nlohmann::json& list, float from, float to) {
        float total = 0;
        for (const auto& entry : list) {
            total += entry.at(1).get<float>();
        }
        const float unit = (to - from) / total;
        std::vector<Band> bands;
        for (const auto& entry : list) {
            bands.push_back({entry.at(0), from, from + unit * entry.at(1).get<float>()});
            from = bands.back().to;
        }
        return bands;
    };
    m_Rays = design.at("rays");
    m_Sun = design.at("sun");
    // Needs m_Sun, which therefore has to be read first: the bands begin where the sun ends.
    m_Face = spread(design.at("face"), m_Sun, 0.975f);
    m_Body = spread(design.at("body"), 0.05f, 0.97f);
}

Picture Ornament::DrawMotif(const std::string& motif, float pixelsHigh) const {
    pugi::xml_document document;
    document.load_string(m_Motifs.c_str());
    const std::string box =
        document.child("svg").find_child_by_attribute("id", motif.c_str()).attribute("viewBox").value();
    // A missing symbol yields an empty string, so this one test catches that as well as a shifted
    // viewBox.
    if (!box.starts_with("0 0 ")) {
        throw Base::Error("Motifs.svg has no symbol '" + motif + "' with a viewBox from 0 0");
    }
    // The text after "0 0 " starts with the width, and stof stops at the space behind it. The
    // height is taken to be 100: a box of 120 drawn 60 pixels high comes out 72 wide.
    const std::string width = std::to_string(std::lround(std::stof(box.substr(4)) * pixelsHigh / 100));
    const std::string size = "width='" + width + "' height='" + std::to_string(std::lround(pixelsHigh)) + "'";
    // The black rectangle is height 0 and the white strokes are height 1. The motifs go in whole,
    // so that `use` can find the symbol by its id.
    return DrawSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' " + size + "><rect " + size + "/>" + m_Motifs + "<use href='#" +
        motif + "' " + size +
        " fill='none' stroke='#fff' stroke-width='8' stroke-linecap='round' stroke-linejoin='round'/></svg>");
}

Picture Ornament::FaceHeights(int size) const {
    std::vector<Picture> motifs;
    for (const Band& band : m_Face) {
        // The radius is half the picture, so a band of 0.1 covers 53 of 1056 pixels; 0.6 draws its
        // motif slightly larger, at 63.
        motifs.push_back(DrawMotif(band.motif, (band.to - band.from) * static_cast<float>(size) * 0.6f));
    }
    return Picture::Paint(size, size, [&](glm::vec2 uv) {
        const glm::vec2 at = uv * 2.0f - 1.0f;
        const float radius = glm::length(at);
        const float turns = std::atan2(at.y, at.x) / kTurn;
        if (radius < m_Sun) {
            return glm::vec4(std::max(SunHeight(radius / m_Sun, turns, m_Rays), Line(radius - m_Sun)));
        }
        for (std::size_t i = 0; i < m_Face.size(); ++i) {
            if (const auto& [name, from, to] = m_Face[i]; radius < to) {
                // Whole repeats let the pattern meet itself. A square motif in a band from 0.5 to
                // 0.6 fits 42.1 times round the middle of the band, so it is drawn 42 times.
                const float repeats =
                    std::round(kTurn * (from + to) / 2 / ((to - from - 2 * kMargin) * Aspect(motifs[i])));
                // `down` counts from the outer edge, so the motifs stand with their tops outwards.
                return glm::vec4(BandHeight(motifs[i], turns * repeats, (to - radius) / (to - from), to - from));
            }
        }
        return glm::vec4(Line(radius - m_Face.back().to));
    });
}

Picture Ornament::BodyHeights(int size) const {
    std::vector<Picture> motifs;
    for (const Band& band : m_Body) {
        motifs.push_back(DrawMotif(band.motif, (band.to - band.from) * static_cast<float>(size)));
    }
    return Picture::Paint(size, size, [&](glm::vec2 uv) {
        for (std::size_t i = 0; i < m_Body.size(); ++i) {
            if (const auto& [name, from, to] = m_Body[i]; uv.y >= from && uv.y < to) {
                // Rounded so that the left and right edges match, and at least 1, as a very wide
                // motif would otherwise round to 0.
                const float repeats =
                    std::max(std::round(1.05f / ((to - from - 2 * kMargin) * Aspect(motifs[i]))), 1.0f);
                return glm::vec4(BandHeight(motifs[i], uv.x * repeats, (uv.y - from) / (to - from), to - from));
            }
        }
        return glm::vec4(std::max(Line(uv.y - m_Body.front().from), Line(uv.y - m_Body.back().to)));
    });
}

Picture InsideHeights(int size) {
    return Picture::Paint(size, size, [](glm::vec2 uv) {
        // The third coordinate changes fast with the distance from the middle, which makes rings;
        // the slow first two make them uneven along their way.
        const float rings = Noise(glm::vec3(uv * 5.0f, glm::distance(uv, glm::vec2(0.5f)) * 170));
        return glm::vec4(0.6f + 0.22f * rings);
    });
}

} // namespace Content
