/*
 * Packs rasterised glyphs into one square alpha texture, on shelves of like height. Find answers
 * from its cache or draws the glyph, has Reserve pick a spot and writes it there. When Find
 * returns null, TurnPage starts an empty page and forgets every glyph, so pointers and coordinates
 * obtained earlier do not apply to the new page.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

namespace Engine::UI {

namespace {

constexpr int kSide = 2048;
constexpr int kGap = 2; ///< Empty texels between glyphs, which filtering reaches into.
constexpr int kShelfStep = 8;
constexpr int kSolidSide = 4;

Rect Grown(glm::ivec2 corner, glm::ivec2 size, float scale) {
    // Takes in one empty texel on every side, half the gap, so filtered edges fade out without
    // reaching a neighbour.
    return Rect::FromMinMax(Vec2(corner - 1) * scale, Vec2(corner + size + 1) * scale);
}

} // namespace

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Typeface& typeface, char32_t character, int pixels, float spread) {
    // Spread is rounded to quarters to limit the variants: 1.3 becomes 5 quarters and is drawn as
    // 1.25.
    const int quarters = static_cast<int>(std::lround(spread * 4));
    const std::tuple key(typeface.Id(), character, pixels, quarters);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) {
        return &known->second;
    }
    const GlyphBitmap bitmap = typeface.Rasterise(character, pixels, static_cast<float>(quarters) / 4);
    if (bitmap.coverage.empty()) {
        // Blank characters are remembered too, and are not rasterised again.
        return &m_Glyphs[key];
    }
    const std::optional<glm::ivec2> corner = Reserve(bitmap.size);
    if (!corner) {
        return nullptr;
    }
    m_Page->Edit().Write(*corner, bitmap.size, bitmap.coverage, bitmap.size.x, RowOrder::TopFirst);
    // The offset is to the top left corner with y up, so taking off the height gives the bottom:
    // 20 above the baseline and 26 high starts at -6.
    return &(m_Glyphs[key] = {.box = Grown({bitmap.offset.x, bitmap.offset.y - bitmap.size.y}, bitmap.size, 1),
                              .uv = Grown(*corner, bitmap.size, 1.0F / kSide)});
}

Rect GlyphAtlas::SolidUv() {
    constexpr float kMiddle = kSolidSide / 2.0F / kSide;
    return {kMiddle, kMiddle, 0, 0};
}

void GlyphAtlas::TurnPage() {
    m_Page = std::make_shared<Texture>(Bitmap(kSide, kSide, PixelFormat::Alpha));
    m_Page->Edit().Write({0, 0}, glm::ivec2(kSolidSide), Base::Bytes(kSolidSide * kSolidSide, 255), kSolidSide,
                         RowOrder::TopFirst);
    m_Glyphs.clear();
    m_Shelves.clear();
    m_UsedHeight = kSolidSide + kGap;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
    const glm::ivec2 room = size + kGap;
    // Rounded up to a multiple of 8: a glyph 21 high needs 23 with its gap and goes on the shelf
    // of 24.
    const int height = (room.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A new shelf starts out as if full, so the branch below opens it.
    glm::ivec2& next = m_Shelves.try_emplace(height, kSide, 0).first->second;
    if (next.x + room.x > kSide) {
        if (m_UsedHeight + height > kSide || kGap + room.x > kSide) {
            return std::nullopt;
        }
        next = {kGap, m_UsedHeight};
        m_UsedHeight += height;
    }
    return std::exchange(next, {next.x + room.x, next.y});
}

} // namespace Engine::UI
