#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Runtime.h"

#include <map>
#include <memory>
#include <tuple>

namespace Engine {
class Texture;
} // namespace Engine

namespace Engine::UI {

class Typeface;

/// The glyphs of every font and size, on one texture, so that texts are drawn together.
///
/// A page is only ever added to. When it is full a new one is begun, and the old one lives on with the meshes that
/// were built from it.
class GlyphAtlas final : public Service {
public:
    struct Glyph {
        Rect box; ///< In pixels from the pen.
        Rect uv;
    };

    GlyphAtlas() { TurnPage(); }

    /// Draws it on first use. Null when the page has no room for it.
    [[nodiscard]] const Glyph* Find(const Typeface& typeface, char32_t character, int pixels, float spread);

    /// A spot of full coverage, for underlines.
    [[nodiscard]] static Rect SolidUv();

    [[nodiscard]] const std::shared_ptr<Texture>& Page() const { return m_Page; }
    void TurnPage();

private:
    [[nodiscard]] std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    std::shared_ptr<Texture> m_Page;
    /// By typeface, character, pixels and quarter pixels of spread.
    std::map<std::tuple<std::uint32_t, char32_t, int, int>, Glyph> m_Glyphs;
    /// The next free corner of the open shelf of each height.
    std::map<int, glm::ivec2> m_Shelves;
    int m_UsedHeight = 0;
};

} // namespace Engine::UI
