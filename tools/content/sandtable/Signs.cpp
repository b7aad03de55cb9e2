/*
 * Draws the table's signs as SVG, renders each to a PNG and returns the scene nodes that show
 * them. `NamesOn` and `FlagsOf` choose the drawings and pass each to `Sign`, which also keys the
 * sign's size by distance and its turn by yaw. Those keys gather in shared curve sets that
 * `Parameters` hands out, so it has to be called after the signs are made. `Scale` and the drawing
 * functions need none of that state, which lets the framing code measure a sign without making it.
 */
#include "tools/content/sandtable/Signs.h"

#include "base/Format.h"
#include "base/Text.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Picture.h"

namespace Content::SandTable {
namespace {

// Pixels drawn per unit of a drawing. `Sign` multiplies the sprite's pixels per unit by the same
// factor, so changing it alters sharpness and not size.
constexpr float kOversampling = 2;
constexpr int kNameOrder = 40;
constexpr int kFlagOrder = 50;

constexpr std::string_view kPaper = "#F6EED8";

/// Roughly, for a text of size 1.
float WidthOf(const std::string& text) {
    // Counts 0.62 for an ASCII character and 1 for any other, so two of each make 3.24. The
    // pictures are cut to this estimate, so a wider typeface would need larger numbers.
    float width = 0;
    for (const char32_t character : Base::Text::ToUtf32(text)) {
        width += character < 0x80 ? 0.62f : 1;
    }
    return width;
}

std::string Lettering(const std::string& text, glm::vec2 centre, float size, std::string_view style) {
    // SVG places text by its baseline, so the line is lowered by about a third of its size to look
    // centred: 11.2 for a size of 32.
    return Base::Format("<text x='{0}' y='{1}' font-size='{2}' text-anchor='middle' {3}>{4}</text>", centre.x,
                        centre.y + 0.35f * size, size, style, text);
}

/// In the brush face, which is thickened to bear being small, on a halo that sets it off from any ground.
std::string Brushed(const std::string& text, glm::vec2 centre, float size, std::string_view ink,
                    std::string_view halo) {
    const std::string pass = "font-family='LXGW WenKai' font-weight='bold' stroke-linejoin='round' fill='{0}' "
                             "stroke='{0}' stroke-width='{1}'";
    // The halo has to come first, as SVG paints later shapes over earlier ones.
    return Lettering(text, centre, size, Base::Format(pass, halo, 5.5f)) +
           Lettering(text, centre, size, Base::Format(pass, ink, 0.7f));
}

/// A sign's scale by the view's distance, between which it is drawn in proportion.
Points SizesOf(Signs::Rank rank) {
    // Here x is the distance and y the scale. Minor signs follow the major ones up to 151, where
    // the major scale is also about 1.55, then shrink to nothing by 160. Distances must rise
    // strictly, because `Scale` divides by their differences.
    return rank == Signs::Rank::Major ? Points{{0, 0}, {30, 0.39f}, {100, 1.14f}, {200, 1.95f}, {400, 3}}
                                      : Points{{0, 0}, {30, 0.39f}, {100, 1.14f}, {151, 1.55f}, {160, 0}};
}

} // namespace

Signs::Rank Signs::RankOf(const Place& place) {
    return place.kind == "village" || place.kind == "pass" ? Rank::Minor : Rank::Major;
}

// For a major sign at distance 65, halfway from 30 to 100, this gives the mean of 0.39 and 1.14,
// or 0.765. Past the last distance the last scale holds: 3 for major signs, 0 for minor ones.
float Signs::Scale(Rank rank, float distance) {
    const Points sizes = SizesOf(rank);
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        if (distance <= sizes[i].x) {
            return glm::mix(sizes[i - 1].y, sizes[i].y, (distance - sizes[i - 1].x) / (sizes[i].x - sizes[i - 1].x));
        }
    }
    return sizes.back().y;
}

// The spot is the origin and y runs downwards, so without a side the name goes below the symbol.
// The picture covers both the name and a square reaching 16 around the origin. A town named with
// two non-ASCII characters has a half size of (36, 21) about (0, 28), so its picture runs from
// (-36, -16) to (36, 49).
Signs::Drawing Signs::DrawPlace(const Place& place) {
    const bool small = place.kind == "village" || place.kind == "pass";
    const float size = place.kind == "town" ? 32 : small ? 25 : 28;
    const glm::vec2 half(WidthOf(place.name) * size / 2 + 4, size / 2 + 5);
    const glm::vec2 centre = place.side == "left"    ? glm::vec2(-half.x - 11, 0)
                             : place.side == "right" ? glm::vec2(half.x + 11, 0)
                                                     : glm::vec2(0, half.y + 7);
    const glm::vec2 topLeft = glm::min(centre - half, glm::vec2(-16));
    const std::string_view ink = place.kind == "ford" ? "#0B4550" : "#1A120C";
    return {topLeft, glm::max(centre + half, glm::vec2(16)) - topLeft,
            "<use href='Legend.svg#" + place.kind + "'/>" + Brushed(place.name, centre, size, ink, kPaper)};
}

Signs::Drawing Signs::DrawName(const std::string& name, float size, std::string_view ink, std::string_view halo) {
    // The letter spacing adds a quarter of the size to each character, so a full-width one takes
    // 1.25 sizes, or 0.625 on either side of the middle; 0.65 leaves a little over.
    const glm::vec2 half(WidthOf(name) * size * 0.65f + 4, size / 2 + 6);
    return {-half, 2.0f * half,
            Base::Format("<g letter-spacing='{0}'>{1}</g>", size / 4, Brushed(name, {0, 0}, size, ink, halo))};
}

// The spot is again the origin, with the cloth from 72 to 32 above it and the name centred at 52.
// Both waves of the cloth span half of `width`, so a longer name stretches them and adds none.
Signs::Drawing Signs::DrawFlag(const Unit& unit) {
    constexpr float kSize = 25;
    const float width = WidthOf(unit.name) * kSize + 22;
    const std::string cloth = Base::Format("M2 -72q{0} -6 {1} 0t{1} 0v40q-{0} 6 -{1} 0t-{1} 0z", width / 4, width / 2);
    return {
        {-14, -82},
        {width + 22, 94},
        Base::Format(
            "<use href='Legend.svg#pole' color='{0}'/><path d='{1}' fill='{0}' stroke='#F6EED8' stroke-width='1.5'/>"
            "<path d='{1}' fill='url(#folds)'/>"
            "<linearGradient id='folds'><stop stop-opacity='.22'/><stop offset='.25' stop-opacity='0'/>"
            "<stop offset='.62' stop-opacity='.26'/><stop offset='1' stop-opacity='0'/></linearGradient>",
            unit.side == "red" ? "#C8271C" : "#27549E", cloth) +
            Lettering(unit.name, {2 + width / 2, -52}, kSize,
                      "font-family='WenQuanYi Micro Hei' fill='#FFF8E6' stroke='#FFF8E6' stroke-width='.3'")};
}

Value Signs::Sign(const std::string& parent, const std::string& name, const Drawing& drawing, Rank rank,
                  int sortingOrder) {
    const glm::ivec2 pixels(glm::ceil(drawing.size * kOversampling));
    const std::string svg = Base::Format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='{2} {3} {4} {5}'>{6}</svg>",
        pixels.x, pixels.y, drawing.topLeft.x, drawing.topLeft.y, drawing.size.x, drawing.size.y, drawing.shapes);
    // Pictures are numbered in the order of the calls, so making signs in another order gives them
    // other file names.
    const std::string picture = AssetName("Textures", Base::Format("Sign{0:D2}.png", m_Count++));
    // The symbols are the legend's own. Links are resolved beside the file that a drawing claims to be.
    const std::filesystem::path legend = m_Job.Use(AssetName("Textures", "Legend.svg"));
    m_Job.Write(picture, EncodePng(DrawSvg(svg, legend.parent_path() / "Sign.svg")));

    // The curves find the sign by this path, so `parent` must be the name of the group that the
    // caller puts it in.
    const std::string path = parent + "/" + name;
    for (const glm::vec2 size : SizesOf(rank)) {
        m_Zoom.Key(path, "scale", size.x, Number(size.y));
    }
    for (const float yaw : {-90.0f, 90.0f}) {
        m_Yaw.Key(path, "rotation", yaw, Vector({kPitch, yaw, 0}));
    }

    // The face is shifted so that the drawing's origin, not its middle, lies on the spot; y
    // changes sign below because it runs down in the drawing and up in the scene. A drawing from
    // (-36, -16) to (36, 49) has its middle 16.5 pixels below the spot.
    const glm::vec2 centre = (drawing.topLeft + drawing.size / 2.0f) / kPixelsPerKilometre;
    const Value sprite = Value::Map({
        {"sprite", picture},
        {"pixelsPerUnit", Number(kPixelsPerKilometre * kOversampling)},
        {"materials", Value::List({AssetName("Materials", "Sign.material")})},
        {"sortingOrder", sortingOrder},
    });
    const Value face = Value::Map({{"name", "Face"},
                                   {"position", Vector({centre.x, -centre.y, 0})},
                                   {"components", Value::Map({{"SpriteRenderer", sprite}})}});
    return Value::Map({{"name", name}, {"children", Value::List({face})}});
}

Value Signs::NamesOn(const Map& map) {
    Value names = Value::List();
    const auto add = [&](const std::string& name, glm::vec2 at, const Drawing& drawing, Rank rank) {
        names.Append(Sign("Names", name, drawing, rank, kNameOrder)).Set("position", Vector(m_Relief.Ground(at)));
    };
    for (const Place& place : map.places) {
        add(place.name, place.at, DrawPlace(place), RankOf(place));
    }
    for (const River& river : map.rivers) {
        for (std::size_t i = 0; i < river.labels.size(); ++i) {
            // A river may carry several labels, and the index keeps their paths apart in the
            // curves.
            add(Base::Format("{0}{1}", river.name, i), river.labels[i],
                DrawName(river.name, river.minor ? 24 : 31, kPaper, "#2A6C78"),
                river.minor ? Rank::Minor : Rank::Major);
        }
    }
    for (const Range& range : map.ranges) {
        // Ranges without a name still shape the relief but get no sign.
        if (!range.name.empty()) {
            add(range.name, range.label, DrawName(range.name, 29, kPaper, "#46402C"), Rank::Major);
        }
    }
    for (const Province& province : map.provinces) {
        add(province.name, province.at, DrawName(province.name, 42, "#6B5233", "#DCD8AC"), Rank::Major);
    }
    return Value::Map({{"name", "Names"}, {"children", names}});
}

Value Signs::FlagsOf(const std::vector<Unit>& units) {
    Value flags = Value::List();
    for (const Unit& unit : units) {
        // Flags start inactive and, unlike names, get no position here.
        flags.Append(Sign("Units", unit.name, DrawFlag(unit), Rank::Major, kFlagOrder)).Set("active", false);
    }
    return Value::Map({{"name", "Units"}, {"children", flags}});
}

std::vector<Value> Signs::Parameters(const CurveSet& byZoom) const {
    // Merging into a copy leaves the gathered keys as they were, so a second call does not pile
    // one caller's curves on another's.
    CurveSet zoom = m_Zoom;
    zoom.Merge(byZoom);
    return {Value::Map({{"name", "zoom"}, {"value", 200}, {"curves", zoom.Curves()}}),
            Value::Map({{"name", "yaw"}, {"curves", m_Yaw.Curves()}})};
}

} // namespace Content::SandTable
