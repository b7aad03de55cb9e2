/*
 * Makes a quarter of the land as a height mesh with a picture laid over it, and the scene object
 * that joins the two by their asset names. The sunlight is painted into the picture, which is why
 * the object uses an unlit shader and casts no shadows. WriteTile paints a little more ground than
 * the mesh covers and squeezes the mesh's texture coordinates to match, so the overlap must enter
 * both in the same way. PaintTile first prepares pictures of the heights, the shadows and the
 * map's lines, then blends them pixel by pixel.
 */
#include "tools/content/sandtable/Land.h"

#include "base/Format.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Model.h"
#include "tools/content/kit/Noise.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"

#include <algorithm>
#include <array>

namespace Content::SandTable {
namespace {

constexpr float kPixelsPerKilometre = 30;
constexpr float kCellsPerKilometre = 1.5f;

/// The picture reaches this far past its tile, so that filtering finds no seam.
constexpr float kOverlap = 0.5f;

/// From the north-west, as map readers expect; the scene's lamp agrees.
const glm::vec3 kToSun = glm::normalize(glm::vec3(-0.72f, 0.66f, 0.3f));

std::string TileName(int tile) {
    return Base::Format("Tile{0}", tile);
}

glm::vec3 Tint(float height) {
    constexpr std::array<std::pair<float, unsigned>, 7> kSteps{{{0, 0xCFCFA0},
                                                                {0.2f, 0xBBC48E},
                                                                {0.6f, 0x93AC7B},
                                                                {1.5f, 0x739570},
                                                                {2.7f, 0x8E9870},
                                                                {3.7f, 0xB0A27C},
                                                                {5.2f, 0xD6C7A2}}};
    glm::vec3 tint = Rgb(kSteps[0].second);
    for (std::size_t i = 1; i < kSteps.size(); ++i) {
        const float share = (height - kSteps[i - 1].first) / (kSteps[i].first - kSteps[i - 1].first);
        tint = glm::mix(tint, glm::vec3(Rgb(kSteps[i].second)), std::clamp(share, 0.0f, 1.0f));
    }
    return tint;
}

/// 1 in the sun, 0 in a mountain's shadow.
float Sunlight(const Relief& relief, glm::vec2 at) {
    // Starts slightly above the ground, so that the point does not shade itself.
    const glm::vec3 start = relief.Ground(at, 0.05f);
    float light = 1;
    for (int step = 1; step <= 6; ++step) {
        // The steps grow with the square, from 0.42 to 4.62, to look closely nearby and still
        // reach distant ridges.
        const float distance = 0.12f * static_cast<float>(step * step) + 0.3f;
        // The ray climbs at 0.62 of the sun's height, which lengthens the shadows.
        const glm::vec3 point = start + kToSun * glm::vec3(1, 0.62f, 1) * distance;
        // Clearance is weighed against distance, which gives soft edges: a ray that clears the
        // ground by 0.18 of its distance leaves full light, one that just grazes it 0.55, and one
        // 0.22 below it none.
        light = std::min(light, 0.55f + 2.5f * (point.y - relief.Height({point.x, point.z})) / distance);
    }
    return std::max(light, 0.0f);
}

std::string Polyline(const Points& points, std::string_view style) {
    std::string text = Base::Format("<polyline {0} points='", style);
    for (const glm::vec2 point : points) {
        // North is up on the map but SVG's y grows downwards, hence the minus; the viewBox in
        // DrawLines is turned over likewise.
        text += Base::Format("{0:F3},{1:F3} ", point.x, -point.y);
    }
    return text + "'/>";
}

/// A river widens on its way, so it is drawn piece by piece.
std::string DrawRivers(const Map& map, const Relief& relief, std::string_view colour, float scale, float margin) {
    std::string svg;
    for (std::size_t river = 0; river < map.rivers.size(); ++river) {
        // Courses are matched to the map's rivers by index, so both must keep the same order.
        const Points& course = relief.Courses()[river];
        for (std::size_t i = 1; i < course.size(); ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(course.size());
            // The margin is added after scaling, so it is equally wide along the whole river. A
            // negative one leaves a rim of the layer beneath.
            const float width = glm::mix(map.rivers[river].width.x, map.rivers[river].width.y, share) * scale + margin;
            svg +=
                Polyline({course[i - 1], course[i]}, Base::Format("stroke='{0}' stroke-width='{1:F3}'", colour, width));
        }
    }
    return svg;
}

Picture DrawLines(const Map& map, const Relief& relief, glm::vec2 low, glm::vec2 size, glm::ivec2 pixels) {
    // The box begins at the tile's northern edge, which is its smallest y once negated.
    std::string svg =
        Base::Format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' "
                     "viewBox='{2} {3} {4} {5}' fill='none' stroke-linecap='round' stroke-linejoin='round'>",
                     pixels.x, pixels.y, low.x, -low.y - size.y, size.x, size.y);
    svg += Polyline(Spline(map.border, 8),
                    "stroke='#4A3526' opacity='.55' stroke-width='.15' stroke-dasharray='1 .45 .05 .45'");
    // Drawn before the rivers, so that water covers a road where they cross.
    for (const auto& road : map.roads) {
        const Points way = Spline(map.Locate(road), 10);
        svg += Polyline(way, "stroke='#6B5233' opacity='.55' stroke-width='.27'");
        svg += Polyline(way, "stroke='#F1E2B8' stroke-width='.14'");
    }
    // The opacity belongs to the group: set on the pieces, it would show darker spots where their
    // round ends overlap.
    svg += "<g opacity='.6'>" + DrawRivers(map, relief, "#E9E2BC", 1.15f, 0.3f) + "</g>";
    svg += DrawRivers(map, relief, "#3F7C86", 1, 0.06f) + DrawRivers(map, relief, "#62A5AB", 0.9f, -0.04f);
    svg += "<g opacity='.45'>" + DrawRivers(map, relief, "#8FC7C4", 0.45f, -0.03f) + "</g>";
    return DrawSvg(svg + "</svg>");
}

Picture PaintTile(const Map& map, const Relief& relief, glm::vec2 low, glm::vec2 size) {
    const glm::ivec2 pixels(size * kPixelsPerKilometre);
    // The picture's v runs from north to south, so it is turned over here.
    const auto place = [&](glm::vec2 uv) { return low + size * glm::vec2(uv.x, 1 - uv.y); };
    const Picture heights =
        Picture::Paint(pixels.x, pixels.y, [&](glm::vec2 uv) { return glm::vec4(relief.Height(place(uv))); });
    // A fifth of the resolution is enough for soft shadows, and saves marching a ray for each
    // pixel.
    const Picture sunlight = Picture::Paint(pixels.x / 5, pixels.y / 5,
                                            [&](glm::vec2 uv) { return glm::vec4(Sunlight(relief, place(uv))); });
    const Picture lines = DrawLines(map, relief, low, size, pixels);

    return Picture::Paint(pixels.x, pixels.y, [&](glm::vec2 uv) {
        const auto heightBy = [&](float east, float north) {
            return heights.Sample(uv + glm::vec2(east, -north) / size).r;
        };
        // One pixel in kilometres, so the slope is measured between the neighbours on either side.
        constexpr float kStep = 1 / kPixelsPerKilometre;
        const float height = heightBy(0, 0);
        const glm::vec2 slope =
            glm::vec2(heightBy(kStep, 0) - heightBy(-kStep, 0), heightBy(0, kStep) - heightBy(0, -kStep)) / (2 * kStep);
        const glm::vec3 normal = glm::normalize(glm::vec3(-slope.x, 1, -slope.y));

        // The noise scales the height, so the tints stray from the level lines, while ground at
        // height 0 keeps its colour.
        glm::vec3 colour = Tint(height * (1 + 0.25f * Noise(place(uv) * 0.9f)));
        colour *= 1 + 0.035f * Noise(place(uv) * 0.45f) + 0.03f * Noise(place(uv) * 7.0f);

        constexpr float kContourInterval = 0.25f;
        // Contours lie at 0.125, 0.375, 0.625 and so on, halfway between the multiples of the
        // interval. Flat ground at height 0 is therefore as far from one as it can be, and is not
        // darkened.
        const float toContour = std::abs(glm::fract(height / kContourInterval) - 0.5f) * kContourInterval;
        // Divided by the rise per pixel, the distance is in pixels and the contours are equally
        // thin on all slopes. The lower limit keeps level ground from dividing by zero.
        const float pixelsToContour = toContour / std::max(glm::length(slope) * kStep, 1e-5f);
        const float gentle = 1 - glm::smoothstep(0.3f, 0.9f, glm::length(slope)); // Crowded contours would shimmer.
        colour *= 1 - 0.09f * gentle * (1 - glm::smoothstep(0.3f, 1.1f, pixelsToContour));

        const glm::vec4 line = lines.Sample(uv);
        // Laid on before the light, so that roads and rivers are shaded with the land.
        colour = glm::mix(colour, glm::vec3(line), line.a);

        // Full shadow still lets 0.45 of the direct sun through, so that slopes stay readable in
        // it.
        const float sun = std::max(glm::dot(normal, kToSun), 0.0f) * (0.45f + 0.55f * sunlight.Sample(uv).r);
        const glm::vec3 light =
            glm::vec3(0.46f, 0.52f, 0.58f) * (0.7f + 0.3f * normal.y) + glm::vec3(0.76f, 0.67f, 0.52f) * sun;
        return glm::vec4(colour * light, 1);
    });
}

} // namespace

void WriteTile(Job& job, int tile) {
    const Map map = Map::Load(job);
    const Relief relief(map);
    const glm::vec2 size = map.Size() / 2.0f;
    // Tile 0 is the south-west, 1 the south-east, 2 the north-west and 3 the north-east.
    const glm::vec2 low = map.southWest + size * glm::vec2(tile % 2, tile / 2);
    const glm::vec2 painted = size + 2 * kOverlap;

    Mesh mesh =
        HeightField(low, low + size, size * kCellsPerKilometre, [&](glm::vec2 at) { return relief.Height(at); });
    // Moves the edges of the mesh inwards by the overlap: on a side of 10 km the picture spans 11,
    // and the coordinates run from 0.5/11 to 10.5/11.
    mesh.Edit([&](Vertex& vertex) { vertex.uv = (vertex.uv * size + kOverlap) / painted; });
    job.Write(AssetName("Models", TileName(tile) + ".glb"), EncodeGlb({{"Land", {{mesh}}}}));
    job.Write(AssetName("Textures", TileName(tile) + ".jpg"),
              EncodeJpeg(PaintTile(map, relief, low - kOverlap, painted)));
}

Value TileObject(int tile) {
    const Value picture = Value::Map({{"_MainTex", AssetName("Textures", TileName(tile) + ".jpg")}});
    const Value renderer = Value::Map({
        {"mesh", AssetName("Models", TileName(tile) + ".glb#Land")},
        {"materials", Value::List({Value::Map({{"shader", "Unlit"}, {"properties", picture}})})},
        {"castShadows", false},
    });
    return Value::Map({{"name", TileName(tile)}, {"components", Value::Map({{"MeshRenderer", renderer}})}});
}

} // namespace Content::SandTable
