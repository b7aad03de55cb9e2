/*
 * ParseMarkup goes through the text once and offers whatever stands between a pair of angle
 * brackets to Styles. A tag that is accepted disappears from the output. Otherwise its opening
 * bracket is kept as a plain character and reading goes on right after it. Each character kept
 * gets the combined style of the tags open at that point.
 */
#include "engine/ui/text/Markup.h"

#include "base/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Bounds the search for a closing bracket, so a text full of opening ones is not scanned to its
// end each time.
constexpr std::size_t kLongestTag = 256;
constexpr float kLargestSize = 10000;

/// The tags that are open. They may close in any order.
class Styles {
public:
    explicit Styles(std::vector<std::string>& links) : m_Links(links) {}

    /// `tag` is what stands between the brackets. False when it means nothing.
    bool Take(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        Tag opened{std::string(tag.substr(0, equals)), {}};
        // Quotes and spaces around the value are dropped, so a quoted link id is stored bare.
        const std::string_view value = equals == tag.npos ? "" : Base::Text::Trim(tag.substr(equals + 1), " \"'");
        if (!Read(opened, value)) {
            return false;
        }
        m_Open.push_back(std::move(opened));
        return true;
    }

    [[nodiscard]] StyledCharacter Style(char32_t code) const {
        StyledCharacter result{.code = code};
        // Goes from the oldest tag to the newest, so the innermost colour and size win, while bold
        // and underline add up. Link indices grow as links open, so the largest is the newest.
        for (const auto& [name, style] : m_Open) {
            // Checked by name, because other tags carry a default size and scale that would undo
            // an outer size tag. Sizes do not multiply: 80% inside 40 means 80% of the text's own
            // size.
            if (name == "size") {
                result.size = style.size;
                result.scale = style.scale;
            }
            result.color = style.color ? style.color : result.color;
            result.bold = result.bold || style.bold;
            result.underlined = result.underlined || style.underlined;
            result.link = std::max(result.link, style.link);
        }
        return result;
    }

private:
    struct Tag {
        std::string name;
        StyledCharacter style;
    };

    bool Read(Tag& tag, std::string_view value) {
        StyledCharacter& style = tag.style;
        if (tag.name == "color") {
            style.color = Color::Parse(value);
            return style.color.has_value();
        }
        if (tag.name == "size") {
            const bool relative = value.ends_with('%');
            // A value that is no number becomes 0 and fails the range check below.
            const float number = Base::Text::Parse<float>(Base::Text::Trim(value, "%")).value_or(0);
            style.size = relative ? std::nullopt : std::optional(number);
            style.scale = relative ? number / 100 : 1;
            return number > 0 && number <= kLargestSize;
        }
        if (tag.name == "link") {
            // Nothing after this can reject the tag, so no id is left behind without its link.
            style.link = static_cast<int>(m_Links.size());
            m_Links.emplace_back(value);
            return true;
        }
        style.bold = tag.name == "b";
        style.underlined = tag.name == "u";
        return style.bold || style.underlined;
    }

    bool Close(std::string_view name) {
        const auto found = std::ranges::find(m_Open.rbegin(), m_Open.rend(), name, &Tag::name);
        if (found == m_Open.rend()) {
            return false;
        }
        // A reverse iterator's base lies one element further on, hence the step before converting.
        m_Open.erase(std::next(found).base());
        return true;
    }

    std::vector<std::string>& m_Links;
    std::vector<Tag> m_Open;
};

} // namespace

StyledText ParseMarkup(std::u32string_view text) {
    StyledText result;
    Styles styles(result.links);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = text[i] == U'<' ? text.substr(i + 1, kLongestTag).find(U'>') : text.npos;
        if (length != text.npos && styles.Take(Base::Text::ToUtf8(text.substr(i + 1, length)))) {
            // Moves to the closing bracket, and the loop steps past it. For a bold tag at 0 the
            // length is 1, i becomes 2 and reading resumes at 3.
            i += length + 1;
        } else {
            result.characters.push_back(styles.Style(text[i]));
        }
    }
    return result;
}

StyledText WithoutMarkup(std::u32string_view text) {
    StyledText result;
    for (const char32_t code : text) {
        result.characters.push_back({.code = code});
    }
    return result;
}

} // namespace Engine::UI
