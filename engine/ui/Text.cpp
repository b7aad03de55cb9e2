/*
 * Turns a string into one textured quad per character in three cached steps. Styled() parses the
 * mark-up, Arrange() places the characters in lines for the rectangle's current room, and Build()
 * turns both into a mesh with glyphs from the shared atlas. Restyle() drops every cached result at
 * once, so a setter that changes the characters, the font or the format has to go through it.
 * Alignment is read only when boxes and quads are placed, so changing it leaves the arranged lines
 * valid.
 */
#include "engine/ui/Text.h"

#include "base/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine::UI {

namespace {

constexpr float kLargestGlyph = 320;  ///< In pixels; a larger one is magnified.
constexpr float kBoldSpread = 0.022F; ///< These three are in ems.
constexpr float kUnderlineDrop = 0.2F;
constexpr float kUnderlineWidth = 0.06F;
constexpr float kShrinkStep = 0.95F;

// Rounds to the nearest whole pixel but stays in units: at 2 pixels per unit, 3.3 is 6.6 pixels,
// becomes 7 and returns as 3.5.
Vec2 OnPixels(Vec2 point, float pixelsPerUnit) {
    return glm::round(point * pixelsPerUnit) / pixelsPerUnit;
}

// A character's own colour replaces the text's, but the two alphas multiply, so fading the text
// fades coloured words too: 0.5 on 0.5 gives 0.25.
Color InkOf(const StyledCharacter& character, Color text) {
    return character.color ? character.color->WithAlpha(character.color->a * text.a) : text;
}

} // namespace

/// One pass over the glyphs: the shadow, the outline, or the text itself.
struct Text::Layer {
    std::optional<Color> color; ///< None: each character's own.
    Vec2 offset{0};
    // In units, not ems: AddLayer converts it to glyph pixels.
    float spread = 0;
};

void Text::SetText(std::string_view text) {
    if (Assign(m_Text, text)) {
        Restyle();
    }
}

std::string Text::ShownText() {
    std::string shown;
    for (const StyledCharacter& character : Styled().characters) {
        Base::Text::AppendCharacter(shown, character.code);
    }
    return shown;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (Assign(m_Font, std::move(font))) {
        Restyle();
    }
}

void Text::SetFontSize(float size) {
    if (Assign(m_Format.size, size)) {
        Restyle();
    }
}

void Text::SetWrap(bool wrap) {
    m_Wrap = wrap;
    Restyle();
}

void Text::SetMarkup(bool markup) {
    m_Markup = markup;
    Restyle();
}

std::vector<std::size_t> Text::LineStarts() {
    std::vector<std::size_t> starts;
    if (Arrange()) {
        std::ranges::transform(m_Layout.Lines(), std::back_inserter(starts), &TextLayout::Line::first);
    }
    return starts;
}

// Lines are searched by their first character, which needs a first line that starts at 0. With
// lines starting at 0, 6 and 11, index 8 finds the line at 11 as the first that starts later, and
// the one before it holds the character.
Rect Text::CharacterBox(std::size_t index) {
    if (!Arrange()) {
        return {};
    }
    const auto places = m_Layout.Places();
    const auto& line = *std::prev(std::ranges::upper_bound(m_Layout.Lines(), index, {}, &TextLayout::Line::first));
    TextLayout::Place place;
    if (index < places.size()) {
        place = places[index];
    } else if (line.count > 0) {
        // Past the end, the box starts where the last character stops. If the last line is empty,
        // as after a closing line feed, there is nothing on it to follow and the default place is
        // kept.
        place.x = places.back().x + places.back().advance;
    }
    const Vec2 origin = Origin(line, Rectangle().LocalRect());
    return {origin.x + place.x, origin.y + line.bottom, place.advance, line.top - line.bottom};
}

// The height depends on the width that the rectangle has now, so set the width before asking for
// it. It is the height before shrinking, as a shrunk one would depend on the very height being
// asked for. The width is measured in a layout of its own, which leaves m_Layout as it was
// arranged.
float Text::PreferredSize(Axis axis) {
    if (Face() == nullptr) {
        return 0;
    }
    if (axis == kAxisY) {
        Arrange();
        return m_UnshrunkHeight;
    }
    if (!m_UnwrappedWidth) {
        TextLayout unwrapped;
        unwrapped.Arrange(*Face(), Styled().characters, m_Format);
        m_UnwrappedWidth = unwrapped.Size().x;
    }
    return *m_UnwrappedWidth;
}

void Text::DeclareFields(Base::Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("text", m_Text);
    fields("font", m_Font);
    fields("size", m_Format.size);
    fields("minSize", m_MinSize);
    fields("align", m_Align);
    fields("wrap", m_Wrap);
    fields("lineSpacing", m_Format.lineSpacing);
    fields("letterSpacing", m_Format.letterSpacing);
    fields("markup", m_Markup);
    fields("outline", m_Outline);
    fields("outlineColor", m_OutlineColor);
    fields("shadow", m_Shadow);
    fields("shadowColor", m_ShadowColor);
}

// Layers go in from back to front: shadow, outline, text. A mesh has a single texture, so if the
// atlas runs out of room, all layers are built again from the new page; keeping the first quads
// would mix coordinates of two pages.
void Text::Build(const Rect& rect, float pixelsPerUnit, Quads& mesh) {
    if (!Arrange()) {
        return;
    }
    const auto addLayers = [&] {
        mesh.vertices.clear();
        bool whole = m_Shadow == Vec2(0) || AddLayer({m_ShadowColor, m_Shadow, m_Outline}, rect, pixelsPerUnit, mesh);
        // AddLayer stands before "&& whole" so that it still runs after an earlier layer has
        // failed.
        whole = (m_Outline <= 0 || AddLayer({m_OutlineColor, {}, m_Outline}, rect, pixelsPerUnit, mesh)) && whole;
        return AddLayer({}, rect, pixelsPerUnit, mesh) && whole;
    };
    auto& atlas = Use<GlyphAtlas>();
    if (!addLayers()) {
        atlas.TurnPage();
        addLayers();
    }
    // Underlines come after the layers because modifiers expect exactly four vertices per
    // character, and because a second addLayers() would clear them. The page is read last, since
    // it may have been turned.
    AddUnderlines(rect, pixelsPerUnit, mesh);
    mesh.texture = atlas.Page();
}

const StyledText& Text::Styled() {
    if (!m_Styled) {
        const std::u32string text = Base::Text::ToUtf32(m_Text);
        m_Styled = m_Markup ? ParseMarkup(text) : WithoutMarkup(text);
    }
    return *m_Styled;
}

void Text::Restyle() {
    m_Styled.reset();
    m_ArrangedFor.reset();
    m_UnwrappedWidth.reset();
    Invalidate();
}

// The text's own font, else the default one; nullptr when there is neither.
const Typeface* Text::Face() const {
    const std::shared_ptr<Font>& font = m_Font ? m_Font : Font::Default();
    return font ? &font->Face() : nullptr;
}

bool Text::Arrange() {
    const Typeface* face = Face();
    if (face == nullptr) {
        return false;
    }
    const bool shrinks = m_MinSize > 0;
    const Vec2 size = Rectangle().Size();
    const Vec2 room(m_Wrap || shrinks ? size.x : 0, shrinks ? size.y : 0); // Only what the result depends on.
    // Wrapped text 200 wide keeps its lines when its height goes from 50 to 80, as the room is
    // (200, 0) both times. Text that neither wraps nor shrinks has room (0, 0) in any rectangle
    // and is arranged once.
    if (m_ArrangedFor == room) {
        return true;
    }
    m_ArrangedFor = room;
    // A copy, so that neither the wrap width nor the shrunk size gets into m_Format, which
    // PreferredSize() uses to measure unwrapped text.
    TextFormat format = m_Format;
    if (m_Wrap) {
        format.wrapWidth = room.x;
    }
    m_Layout.Arrange(*face, Styled().characters, format);
    m_UnshrunkHeight = m_Layout.Size().y;
    const auto fits = [&] {
        // The slack of 0.05 lets text that exactly fills its rectangle pass despite rounding. Text
        // that fits only by breaking a word does not count as fitting.
        return glm::all(glm::lessThanEqual(m_Layout.Size(), room + 0.05F)) && !m_Layout.CutsAWord();
    };
    // Each step takes 5% off, and the last one lands exactly on the minimum, which ends the loop:
    // from 20 with a minimum of 18.5, the sizes are 19 and 18.5. Text that is still too big there
    // overflows.
    while (shrinks && format.size > m_MinSize && !fits()) {
        format.size = std::max(format.size * kShrinkStep, m_MinSize);
        m_Layout.Arrange(*face, Styled().characters, format);
    }
    return true;
}

Vec2 Text::Origin(const TextLayout::Line& line, const Rect& rect) const {
    const Vec2 block(line.width, m_Layout.Size().y);
    return rect.Min() + (rect.Size() - block) * FractionOf(m_Align) + Vec2(0, block.y);
}

bool Text::AddLayer(const Layer& layer, const Rect& rect, float pixelsPerUnit, Quads& mesh) {
    auto& atlas = Use<GlyphAtlas>();
    const Typeface& face = *Face();
    // Marks where this layer starts, so that modifiers get its vertices and not those of the
    // layers before.
    const std::size_t firstVertex = mesh.vertices.size();
    bool whole = true;
    for (const TextLayout::Line& line : m_Layout.Lines()) {
        const Vec2 origin = Origin(line, rect) + Vec2(0, line.baseline);
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            const StyledCharacter& character = Styled().characters[i];
            const TextLayout::Place& place = m_Layout.Places()[i];
            const float wanted = place.size * pixelsPerUnit;
            // Size 24 at 1.5 pixels per unit asks for a glyph of 36 pixels, drawn one to one. Size
            // 400 at 2 asks for 800 and gets 320, each glyph pixel then covering 400 / 320 = 1.25
            // units.
            const float pixels = std::min(std::round(wanted), kLargestGlyph);
            // A glyph stays sharp only if its pixels are the screen's.
            const float unit = wanted <= kLargestGlyph ? 1 / pixelsPerUnit : place.size / pixels;

            GlyphAtlas::Glyph glyph;
            // Spaces, control characters and glyphs that round to less than a pixel skip the atlas
            // but still add their quad below, or modifiers would lose count of the characters.
            if (character.code > U' ' && pixels >= 1) {
                const float spread = layer.spread / unit + (character.bold ? kBoldSpread * pixels : 0);
                const auto* found =
                    atlas.Find(face, character.code, static_cast<int>(pixels), std::min(spread, pixels));
                whole = whole && found != nullptr;
                glyph = found != nullptr ? *found : glyph;
            }
            // The two are rounded apart so that a shadow lies equally far from every character.
            // With an offset of 1.4 pixels, pens at 0 and 0.3 both move by 1; rounding the sum
            // would move them by 1 and 2.
            const Vec2 pen = OnPixels(origin + Vec2(place.x, 0), pixelsPerUnit) + OnPixels(layer.offset, pixelsPerUnit);
            const Color ink = InkOf(character, GetColor());
            mesh.Add(Rect::FromMinMax(pen + glyph.box.Min() * unit, pen + glyph.box.Max() * unit), glyph.uv,
                     layer.color ? layer.color->WithAlpha(layer.color->a * ink.a) : ink);
        }
    }
    // Modifiers run in component order, each on what the one before it left.
    for (int i = 0; i < Owner().ComponentCount(); ++i) {
        Component* component = Owner().ComponentAt(i);
        if (auto* modifier = dynamic_cast<ITextModifier*>(component); modifier != nullptr && component->IsEnabled()) {
            modifier->ModifyMesh(std::span(mesh.vertices).subspan(firstVertex));
        }
    }
    return whole;
}

void Text::AddUnderlines(const Rect& rect, float pixelsPerUnit, Quads& mesh) {
    for (const TextLayout::Line& line : m_Layout.Lines()) {
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            if (const StyledCharacter& character = Styled().characters[i]; character.underlined) {
                const TextLayout::Place& place = m_Layout.Places()[i];
                const Vec2 corner = Origin(line, rect) + Vec2(place.x, line.baseline - kUnderlineDrop * place.size);
                // At least one screen pixel thick, so that small text keeps its line: size 10 at 1
                // pixel per unit gives 0.6, raised to 1.
                const float width = std::max(kUnderlineWidth * place.size, 1 / pixelsPerUnit);
                mesh.Add({corner.x, corner.y, place.advance, width}, GlyphAtlas::SolidUv(),
                         InkOf(character, GetColor()));
            }
        }
    }
}

std::optional<std::string> RichText::LinkAt(Vec2 screen) {
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(screen);
    const StyledText& text = Styled();
    for (std::size_t i = 0; point && i < text.characters.size(); ++i) {
        // A negative link means none. It is tested first, so boxes are worked out for linked
        // characters only.
        if (const int link = text.characters[i].link; link >= 0 && CharacterBox(i).Contains(*point)) {
            return text.links[link];
        }
    }
    return std::nullopt;
}

void WorldText::OnCreate() {
    Text::OnCreate();
    // With a canvas of its own, the text needs none above it. The settings are applied even to a
    // canvas that was already there.
    auto* canvas = Owner().GetOrAdd<Canvas>();
    canvas->SetMode(CanvasMode::World);
    canvas->SetRaycast(false);
}

} // namespace Engine::UI
