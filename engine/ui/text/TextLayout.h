#pragma once

#include "engine/ui/text/Markup.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace Engine::UI {

class Typeface;

struct TextFormat {
    float size = 28;         ///< Of the em, in the text's own units.
    float lineSpacing = 1;   ///< Times the natural line height of 1.2 ems.
    float letterSpacing = 0; ///< In ems.
    float wrapWidth = std::numeric_limits<float>::infinity();
};

/// Breaks styled characters into lines by the Unicode rules. The result starts at (0, 0) and runs right and down, so
/// y is negative; aligning it in a box is the caller's business.
class TextLayout {
public:
    /// One for every character, spaces and line feeds included.
    struct Place {
        float x = 0;
        float advance = 0;
        float size = 0;
    };

    struct Line {
        std::size_t first = 0; ///< Index of its first character.
        std::size_t count = 0;
        float width = 0; ///< Without trailing spaces.
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    void Arrange(const Typeface& typeface, std::span<const StyledCharacter> text, const TextFormat& format);

    [[nodiscard]] std::span<const Place> Places() const { return m_Places; }
    /// At least one, even for an empty text.
    [[nodiscard]] std::span<const Line> Lines() const { return m_Lines; }
    [[nodiscard]] glm::vec2 Size() const { return m_Size; }
    /// Whether a word was too long for a line, and goes on in the next.
    [[nodiscard]] bool CutsAWord() const;

private:
    void FindBreaks(std::span<const StyledCharacter> text);
    [[nodiscard]] std::size_t EndOfLine(std::span<const StyledCharacter> text, std::size_t first, float width) const;

    std::vector<Place> m_Places;
    std::vector<Line> m_Lines;
    std::vector<char> m_Breaks; ///< What may follow each character.
    glm::vec2 m_Size{};
};

} // namespace Engine::UI
