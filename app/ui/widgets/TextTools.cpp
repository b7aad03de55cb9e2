/*
 * Adjusts text after it has been laid out. SymbolProcess keeps punctuation from beginning a line:
 * it shows the text, waits a frame for the line starts, moves one break and repeats, since a new
 * break can shift the lines below. TextSpacing leaves the string alone and moves the vertices
 * sideways.
 */
#include "app/ui/widgets/TextTools.h"

#include "base/Text.h"
#include "engine/scene/Log.h"

#include <algorithm>

namespace GM {

using Engine::UI::Text;

namespace {

constexpr std::u32string_view kMarks = U"！？，。《》）()：“‘、；+-·#￥”【】<>";
// A pass takes a frame and mends one line, so this also bounds how long the process runs.
constexpr int kMostPasses = 200;
constexpr std::size_t kVerticesPerCharacter = 4;

/// False when no line begins with a mark, or the first that does has nothing before it to take along.
bool MendFirstLine(std::u32string& text, const std::vector<std::size_t>& lineStarts) {
    const auto line = std::ranges::find_if(lineStarts, [&](std::size_t start) {
        return start > 0 && start < text.size() && kMarks.find(text[start]) != kMarks.npos;
    });
    if (line == lineStarts.end()) {
        return false;
    }
    const bool afterLineFeed = text[*line - 1] == U'\n';
    // At least two characters are needed: one goes down with the mark and one stays.
    const std::size_t previousLength = *line - *std::prev(line) - (afterLineFeed ? 1 : 0);
    if (previousLength < 2) {
        return false;
    }
    if (afterLineFeed) {
        // The line feed moves back by one, so that abcd, line feed, mark becomes abc, line feed,
        // d, mark.
        std::swap(text[*line - 2], text[*line - 1]);
    } else {
        text.insert(*line - 1, 1, U'\n');
    }
    return true;
}

} // namespace

Engine::Routine TextSymbolTool::SymbolProcess(Base::Ref<Text> textComponent, std::string textStr) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        textComponent->SetText(textStr);
        co_await Engine::NextFrame();
        std::u32string characters = Base::Text::ToUtf32(textStr);
        // During the wait the component may have gone or been given another text, which must not
        // be overwritten.
        if (!textComponent || textComponent->ShownText() != textStr ||
            !MendFirstLine(characters, textComponent->LineStarts())) {
            co_return;
        }
        textStr = Base::Text::ToUtf8(characters);
    }
}

void TextSpacing::SetSpacing(float spacing) {
    m_Spacing = spacing;
    RebuildText();
}

void TextSpacing::ModifyMesh(std::span<Engine::DrawVertex> vertices) {
    if (!IsActiveAndEnabled() || vertices.empty()) {
        return;
    }
    auto* text = Owner().Get<Text>();
    if (text == nullptr) {
        Engine::Log::Error("Missing Text component");
        return;
    }
    const float fixedPoint = FractionOf(text->Alignment()).x; // Of each line: the part that stays where it is.
    const std::string shown = text->ShownText();
    for (const std::string_view line : Base::Text::Split(shown, '\n')) {
        const std::size_t count = Base::Text::CountCharacters(line);
        // The line feed has vertices too: three characters take 16. The last line has none, hence
        // the limit.
        const std::size_t withLineFeed = std::min((count + 1) * kVerticesPerCharacter, vertices.size());
        for (std::size_t i = 0; i < withLineFeed; ++i) {
            const std::size_t place = i / kVerticesPerCharacter;
            // Three characters at a spacing of 2 move by 0, 2, 4 when aligned left, by -2, 0, 2
            // when centred and by -4, -2, 0 when aligned right.
            vertices[i].position.x +=
                m_Spacing * (static_cast<float>(place) - fixedPoint * (static_cast<float>(count) - 1));
        }
        vertices = vertices.subspan(withLineFeed);
    }
}

void TextSpacing::RebuildText() {
    if (auto* text = Owner().Get<Text>()) {
        text->Invalidate();
    }
}

} // namespace GM
