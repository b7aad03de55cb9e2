#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextLayout.h"

#include <span>
#include <string>

namespace Engine::UI {

class Font;

/// A component that moves the characters of the Text beside it whenever that is rebuilt.
class ITextModifier {
public:
    virtual ~ITextModifier() = default;

    /// Four vertices for each character outside mark-up, spaces and line feeds included. An outline or a shadow is
    /// passed in a call of its own.
    virtual void ModifyMesh(std::span<DrawVertex> vertices) = 0;
};

/// UTF-8 text, wrapped by the Unicode rules and drawn for the very pixels that it covers. Markup.h lists its tags.
class Text : public Graphic, public IPreferredSize {
public:
    Text() : Graphic(false) {}

    [[nodiscard]] const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    /// As the visitor reads it: without mark-up.
    [[nodiscard]] std::string ShownText();

    [[nodiscard]] const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);

    [[nodiscard]] float FontSize() const { return m_Format.size; }
    void SetFontSize(float size);

    [[nodiscard]] Align Alignment() const { return m_Align; }
    void SetAlignment(Align align) { Assign(m_Align, align); }

    void SetWrap(bool wrap);
    /// Turn it off for text that a visitor or a peer wrote.
    void SetMarkup(bool markup);

    /// The index of each line's first character, counting characters outside mark-up.
    [[nodiscard]] std::vector<std::size_t> LineStarts();

    /// The line-high box of a character in the rectangle's space; past the last one, the empty box after it.
    [[nodiscard]] Rect CharacterBox(std::size_t index);

    [[nodiscard]] float PreferredSize(Axis axis) override;
    [[nodiscard]] bool SnapsToPixels() const override { return true; }
    void DeclareFields(Base::Fields& fields) override;

protected:
    explicit Text(bool raycastTarget) : Graphic(raycastTarget) {}

    void OnFieldsChanged() override { Restyle(); }
    void Build(const Rect& rect, float pixelsPerUnit, Quads& mesh) override;
    [[nodiscard]] const StyledText& Styled();

    bool m_Wrap = true;

private:
    struct Layer;

    void Restyle();
    [[nodiscard]] const Typeface* Face() const;
    /// Brings m_Layout up to date for the rectangle. False without a font.
    bool Arrange();
    [[nodiscard]] Vec2 Origin(const TextLayout::Line& line, const Rect& rect) const;
    /// False when the atlas had no room for some glyph.
    bool AddLayer(const Layer& layer, const Rect& rect, float pixelsPerUnit, Quads& mesh);
    void AddUnderlines(const Rect& rect, float pixelsPerUnit, Quads& mesh);

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    TextFormat m_Format;
    float m_MinSize = 0; ///< Above 0, the text shrinks as far as this to fit.
    Align m_Align = Align::Center;
    bool m_Markup = true;
    float m_Outline = 0;
    Color m_OutlineColor{0, 0, 0, 1};
    Vec2 m_Shadow{0};
    Color m_ShadowColor{0, 0, 0, 0.6F};

    std::optional<StyledText> m_Styled;
    TextLayout m_Layout;
    std::optional<Vec2> m_ArrangedFor;
    std::optional<float> m_UnwrappedWidth;
    float m_UnshrunkHeight = 0;
};

/// A text with links: `<link="id">words</link>`. It takes the pointer.
class RichText final : public Text {
public:
    RichText() : Text(true) {}

    /// The id of the link at a screen position; none when there is no link there.
    [[nodiscard]] std::optional<std::string> LinkAt(Vec2 screen);
};

/// A text that stands in the scene by itself, unwrapped, aligned on its object and sized in that object's units.
class WorldText final : public Text {
public:
    WorldText() { m_Wrap = false; }

protected:
    void OnCreate() override;
};

} // namespace Engine::UI
