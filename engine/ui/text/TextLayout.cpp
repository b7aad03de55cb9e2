/*
 * Arrange measures every character, has the line break library mark where lines may end, then
 * takes one line after another from EndOfLine and places its characters. Places and break marks
 * share the text's indices. CutsAWord reads the marks left by the last Arrange.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Typeface.h"

#include <linebreak.h>

#include <algorithm>

namespace Engine::UI {
namespace {

constexpr float kLineHeight = 1.2F;

/// A box sized to a text's own width must not wrap it through rounding.
constexpr float kWidthTolerance = 0.01F;

/// White space that may hang beyond the end of a line.
bool Hangs(char32_t character) {
    return character <= U' ';
}

float AdvanceOf(const Typeface& typeface, char32_t character, float letterSpacing) {
    // A tab is two ems wide, and other control characters take no room.
    if (character == U'\t') {
        return 2;
    }
    return character < U' ' ? 0 : typeface.Advance(character) + letterSpacing;
}

} // namespace

void TextLayout::Arrange(const Typeface& typeface, std::span<const StyledCharacter> text, const TextFormat& format) {
    m_Places.clear();
    m_Lines.clear();
    m_Size = {};
    for (const StyledCharacter& character : text) {
        const float size = character.size.value_or(format.size * character.scale);
        m_Places.push_back({.advance = AdvanceOf(typeface, character.code, format.letterSpacing) * size, .size = size});
    }
    FindBreaks(text);

    // The spacing after a line's last letter is not part of its width, so the limit is widened by
    // that much: 2.8 units at size 28 and spacing 0.1.
    const float wrapWidth = format.wrapWidth + format.letterSpacing * format.size + kWidthTolerance;
    float top = 0;
    for (std::size_t first = 0;;) {
        const std::size_t end = EndOfLine(text, first, wrapWidth);
        Line line{.first = first, .count = end - first};
        // A line without characters takes the text's own size. Any other is as tall as its largest
        // character, even if that is smaller.
        float size = line.count == 0 ? format.size : 0;
        float pen = 0;
        for (std::size_t i = first; i < end; ++i) {
            Place& place = m_Places[i];
            place.x = pen;
            pen += place.advance;
            size = std::max(size, place.size);
            if (!Hangs(text[i].code)) {
                // Updated at visible characters only, which leaves trailing spaces out but counts
                // those between words.
                line.width = pen - format.letterSpacing * place.size;
            }
        }
        line.top = top;
        line.bottom = top - kLineHeight * size;
        // Puts the middle of an ideograph halfway down the line. At size 20 with a middle of 0.35,
        // the bottom is -24 and the baseline -19, so the middle lies at -12.
        line.baseline = top - (kLineHeight / 2 + typeface.Middle()) * size;
        // Line spacing moves the next line but not this one's bottom, so it adds nothing below the
        // last line.
        top -= kLineHeight * size * format.lineSpacing;
        m_Size = {std::max(m_Size.x, line.width), -line.bottom};
        m_Lines.push_back(line);

        // A line feed at the very end still opens an empty line after it.
        const bool opensAnotherLine = line.count > 0 && text[end - 1].code == U'\n';
        if (end == text.size() && !opensAnotherLine) {
            return;
        }
        first = end;
    }
}

bool TextLayout::CutsAWord() const {
    return std::ranges::any_of(m_Lines, [&](const Line& line) {
        // The mark before the line's start says whether a break was allowed there.
        return line.first > 0 && line.count > 0 && m_Breaks[line.first - 1] == LINEBREAK_NOBREAK;
    });
}

void TextLayout::FindBreaks(std::span<const StyledCharacter> text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    m_Breaks.resize(text.size());
    if (text.empty()) {
        return;
    }
    std::vector<utf32_t> codes(text.size());
    std::ranges::transform(text, codes.begin(), &StyledCharacter::code);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", m_Breaks.data());
}

std::size_t TextLayout::EndOfLine(std::span<const StyledCharacter> text, std::size_t first, float width) const {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        pen += m_Places[i].advance;
        // Each line takes at least one character however narrow the width, or Arrange would never
        // advance.
        if (pen > width && i > first && !Hangs(text[i].code)) {
            // With a width of 5 and letters 1 wide, "ab cdef" overflows at the e and goes back to
            // the break after the space.
            return lastBreak > first ? lastBreak : i; // A word longer than the line is cut.
        }
        if (m_Breaks[i] == LINEBREAK_MUSTBREAK) {
            return i + 1;
        }
        if (m_Breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i + 1;
        }
    }
    return text.size();
}

} // namespace Engine::UI
