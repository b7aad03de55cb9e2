#pragma once

#include "engine/ui/Text.h"

namespace GM {

/// Keeps hold of the label in the scene that is beside it.
class FontTool final : public Engine::Component {
public:
    [[nodiscard]] Engine::UI::WorldText* TextMesh() const { return m_TextMesh; }

protected:
    void OnCreate() override { m_TextMesh = Owner().Get<Engine::UI::WorldText>(); }

private:
    Base::Ref<Engine::UI::WorldText> m_TextMesh;
};

/// Breaks a text again so that no line begins with a punctuation mark, not even an opening one.
class TextSymbolTool final : public Engine::Component {
public:
    /// For StartRoutine. Sets the text and then mends one line a frame, by taking the character before the mark down
    /// with it. It gives up on a text that cannot be mended, and leaves one with mark-up as it is.
    static Engine::Routine SymbolProcess(Base::Ref<Engine::UI::Text> textComponent, std::string textStr);
};

/// Moves the characters of the text beside it apart, along each line that a line feed ends, keeping its alignment.
class TextSpacing final : public Engine::Component, public Engine::UI::ITextModifier {
public:
    /// In the text's own units.
    [[nodiscard]] float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

    void ModifyMesh(std::span<Engine::DrawVertex> vertices) override;
    void DeclareFields(Base::Fields& fields) override { fields("spacing", m_Spacing); }

protected:
    void OnEnable() override { RebuildText(); }
    void OnDisable() override { RebuildText(); }
    void OnFieldsChanged() override { RebuildText(); }

private:
    void RebuildText();

    float m_Spacing = 1;
};

} // namespace GM
