/*
 * Opens a font from memory with FreeType, refuses one without usable outlines, and then answers
 * with measures in ems or with rasterised coverage. Advance and Rasterise load into the same glyph
 * slot of the face, so calls must not overlap even though they are const. Measures are loaded
 * unscaled, so the pixel size that Rasterise sets does not affect them.
 */
#include "engine/ui/text/Typeface.h"

#include "base/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <atomic>

namespace Engine::UI {

/// A library of its own lets a font be opened on a loading thread while others draw.
struct Typeface::Native {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // This also closes the faces opened from the library, so the face needs no release of its own.
    ~Native() { FT_Done_FreeType(library); }

    [[nodiscard]] float Ems(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }

    void Grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) == 0) {
            // The stroker's radius is in 64ths of a pixel: 1.25 becomes 80.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * 64), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Asks for the outer border and replaces the glyph with it, releasing the old one.
            FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
};

Typeface::Typeface(Base::Bytes file) : m_File(std::move(file)), m_Native(std::make_unique<Native>()) {
    static std::atomic<std::uint32_t> lastId = 0;
    // Atomic, because fonts may be opened on several threads at once.
    m_Id = ++lastId;

    FT_Face& face = m_Native->face;
    // FreeType reads from these bytes without copying them, so m_File must outlive the face. It is
    // declared before m_Native and therefore destroyed after it.
    if (FT_Init_FreeType(&m_Native->library) != 0 ||
        FT_New_Memory_Face(m_Native->library, reinterpret_cast<const FT_Byte*>(m_File.data()),
                           static_cast<FT_Long>(m_File.size()), 0, &face) != 0) {
        throw Base::Error("The file is not a font, or is damaged.");
    }
    // FreeType passes over tables that reach beyond the file, and would then draw nothing.
    const auto hasTable = [face](FT_ULong tag) {
        FT_ULong length = 0;
        // With no buffer and a length of 0, this only asks how long the table is.
        return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
    };
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || !(hasTable(TTAG_glyf) || hasTable(TTAG_CFF))) {
        throw Base::Error("The font has no outlines, or is cut short.");
    }
    if (FT_Load_Char(face, Has(U'国') ? U'国' : U'H', FT_LOAD_NO_SCALE) == 0) {
        // The glyph's top less half its height: 1700 - 1800 / 2 gives 800 units, or 0.4 in an em
        // of 2000. If the glyph does not load, the default stays.
        m_Middle = m_Native->Ems(face->glyph->metrics.horiBearingY - face->glyph->metrics.height / 2);
    }
}

// Defined here, where Native is complete, as its unique_ptr requires.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(m_Native->face, character) != 0;
}

float Typeface::Advance(char32_t character) const {
    const auto [entry, isNew] = m_Advances.try_emplace(character, 0.0F);
    // A character that fails to load keeps its 0 and is not tried again.
    if (isNew && FT_Load_Char(m_Native->face, character, FT_LOAD_NO_SCALE) == 0) {
        entry->second = m_Native->Ems(m_Native->face->glyph->metrics.horiAdvance);
    }
    return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t character, int pixels, float spread) const {
    FT_Face face = m_Native->face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (spread > 0) {
        m_Native->Grow(glyph, spread);
    }
    GlyphBitmap result;
    // On success the handle is replaced by the bitmap, and on failure it still holds the outline,
    // so the one release below fits both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = drawn->bitmap;
        result.size = {bitmap.width, bitmap.rows};
        result.offset = {drawn->left, drawn->top};
        result.coverage.reserve(std::size_t{bitmap.width} * bitmap.rows);
        for (std::ptrdiff_t row = 0; row < result.size.y; ++row) {
            // Copied row by row, because the pitch may be larger than the width.
            std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(result.coverage));
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace Engine::UI
