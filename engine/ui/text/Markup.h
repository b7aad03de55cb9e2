#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<float> size; ///< None: `scale` times the text's size.
    float scale = 1;
    std::optional<Color> color; ///< None: the text's colour.
    bool bold = false;
    bool underlined = false;
    int link = -1; ///< Index into `StyledText::links`.
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links; ///< Their ids, in order.
};

/// Reads `<color=#rrggbb>`, `<size=40>`, `<size=80%>`, `<b>`, `<u>` and `<link="id">`, each closed by `</name>` or
/// the end of the text. Anything else, a malformed tag too, stays as it is written.
[[nodiscard]] StyledText ParseMarkup(std::u32string_view text);

[[nodiscard]] StyledText WithoutMarkup(std::u32string_view text);

} // namespace Engine::UI
