#pragma once

#include "base/Bytes.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::UI {

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    glm::ivec2 size{};
    glm::ivec2 offset{}; ///< From the pen to the bitmap's top left corner, y up.
    std::vector<std::uint8_t> coverage;
};

/// The outlines of one TrueType file; of a collection, its first face. Measures are unhinted and in ems, so that a
/// text breaks its lines alike at every scale. Main thread only once it is in use.
class Typeface {
public:
    /// Throws when the bytes are not a whole, scalable font.
    explicit Typeface(Base::Bytes file);
    ~Typeface();

    /// Never the same for two typefaces of one run.
    [[nodiscard]] std::uint32_t Id() const { return m_Id; }

    [[nodiscard]] bool Has(char32_t character) const;
    [[nodiscard]] float Advance(char32_t character) const;

    /// How far above the baseline the middle of an ideograph lies: lines are centred on it.
    [[nodiscard]] float Middle() const { return m_Middle; }

    /// Draws a glyph at `pixels` to the em, grown by `spread` pixels all round. A damaged glyph comes out empty.
    [[nodiscard]] GlyphBitmap Rasterise(char32_t character, int pixels, float spread) const;

private:
    struct Native;

    Base::Bytes m_File;
    std::unique_ptr<Native> m_Native;
    std::uint32_t m_Id;
    float m_Middle = 0.35F;
    mutable std::unordered_map<char32_t, float> m_Advances;
};

} // namespace Engine::UI
