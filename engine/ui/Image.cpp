/*
 * Turns a picture and a rectangle into textured, coloured quads. Build chooses the texture and the
 * place, then either adds one cropped quad for a straight fill or hands over to BuildRadial or
 * BuildSliced. Both of these only append to the mesh, so the texture that Build set holds for what
 * they add.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <numbers>

namespace Engine::UI {

namespace {

constexpr float kMostTiles = 128;

/// A stretch of one axis, and the stretch of the picture that it shows.
struct Slice {
    float from;
    float to;
    float uvFrom;
    float uvTo;
};

} // namespace

Rect FitInside(const Rect& room, Vec2 shape) {
    // The smaller ratio is the one at which both sides fit: a 50 by 50 shape in a room of 200 by
    // 100 gets min(4, 2) = 2 and becomes 100 by 100. Neither side of the shape may be 0.
    const Vec2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    return Rect::FromMinMax(room.Center() - size / 2.0F, room.Center() + size / 2.0F);
}

void Image::DeclareFields(Base::Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("sprite", m_Sprite);
    fields("border", m_Border);
    fields("borderScale", m_BorderScale);
    fields("tiled", m_Tiled);
    fields("preserveAspect", m_PreserveAspect);
    fields("fill", m_Fill);
    fields("fillAmount", m_FillAmount);
}

void Image::Build(const Rect& rect, float /*pixelsPerUnit*/, Quads& mesh) {
    if (rect.IsEmpty()) {
        return;
    }
    mesh.texture = m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    // With no texture the rectangle stands in for the picture, so preserving the aspect changes
    // nothing and the border is measured against the rectangle.
    const Vec2 pictureSize = mesh.texture ? Vec2(mesh.texture->Size()) : rect.Size();
    const Rect place = m_PreserveAspect ? FitInside(rect, pictureSize) : rect;
    const float amount = Clamp01(m_FillAmount);
    switch (m_Fill) {
    case Fill::Horizontal:
        // The uv is cut by the same amount as the quad, so the picture is cropped and not
        // squeezed: 0.25 shows its left quarter.
        mesh.Add({place.x, place.y, place.width * amount, place.height}, {0, 0, amount, 1}, GetColor());
        break;
    case Fill::Vertical:
        mesh.Add({place.x, place.y, place.width, place.height * amount}, {0, 0, 1, amount}, GetColor());
        break;
    case Fill::Radial:
        BuildRadial(place, mesh);
        break;
    default:
        BuildSliced(place, pictureSize, mesh);
    }
}

void Image::BuildSliced(const Rect& rect, Vec2 pictureSize, Quads& mesh) const {
    // Where the borders do not fit they shrink, alike on both axes so that round corners stay round.
    const Vec2 fitting = rect.Size() / glm::max(m_Border.Sum(), 0.001F);
    // Borders of 40 and 40 in a width of 60 give 0.75, so each shrinks to 30 and the middle has no
    // width left.
    const float scale = std::min({m_BorderScale, fitting.x, fitting.y});

    const auto forEachSlice = [&](Axis axis, const auto& visit) {
        const float from = rect.Min()[axis] + m_Border.low[axis] * scale;
        const float to = rect.Max()[axis] - m_Border.high[axis] * scale;
        const float uvFrom = m_Border.low[axis] / pictureSize[axis];
        const float uvTo = 1 - m_Border.high[axis] / pictureSize[axis];
        // Whole tiles only, stretched a little, so that an ornament is never cut.
        const float tile = std::max((uvTo - uvFrom) * pictureSize[axis] * scale, 1.0F);
        // A stretch of 260 with tiles of 100 rounds 2.6 to 3 tiles of about 86.7 each. The lower
        // limit keeps a middle even where less than half a tile fits.
        const float tiles = m_Tiled ? std::clamp(std::round((to - from) / tile), 1.0F, kMostTiles) : 1;

        visit(Slice{rect.Min()[axis], from, 0, uvFrom});
        for (float i = 0; i < tiles; ++i) {
            visit(Slice{std::lerp(from, to, i / tiles), std::lerp(from, to, (i + 1) / tiles), uvFrom, uvTo});
        }
        visit(Slice{to, rect.Max()[axis], uvTo, 1});
    };
    forEachSlice(kAxisY, [&](const Slice& y) {
        forEachSlice(kAxisX, [&](const Slice& x) {
            // Drops slices without area, such as those of a border that is 0; with no border at
            // all only the middle is left.
            if (x.to > x.from && y.to > y.from) {
                mesh.Add(Rect::FromMinMax({x.from, y.from}, {x.to, y.to}),
                         Rect::FromMinMax({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}), GetColor());
            }
        });
    });
}

/// One quad for each quarter turn, from the middle out to the rectangle's edge.
void Image::BuildRadial(const Rect& rect, Quads& mesh) const {
    const Pixel color = ToPixel(GetColor().ToVec4());
    const auto add = [&](Vec2 uv) { mesh.vertices.push_back({{rect.Min() + rect.Size() * uv, 0}, uv, color}); };
    const auto edgeAt = [](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the direction out to the edge of the unit square: an
        // eighth of a turn lands on the corner (1, 1).
        return 0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float amount = Clamp01(m_FillAmount);
    for (float start = 0; start < amount; start += 0.25F) {
        add(Vec2(0.5F));
        for (const float step : {0.0F, 0.125F, 0.25F}) {
            // The middle and three edge points make the quad; the second point falls on the
            // corner. Past the amount the points coincide: at 0.3 the second quad has its edge
            // points at 0.25, 0.3 and 0.3, and so is a triangle.
            add(edgeAt(std::min(start + step, amount)));
        }
    }
}

} // namespace Engine::UI
