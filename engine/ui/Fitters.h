#pragma once

#include "engine/ui/Element.h"

#include <limits>

namespace Engine::UI {

/// Sizes its rectangle, about the pivot, to the text or the layout on the same object.
class ContentFitter final : public Element {
public:
    /// None on an axis that it leaves alone.
    [[nodiscard]] std::optional<float> FittedSize(Axis axis) const;

    void DeclareFields(Base::Fields& fields) override;

private:
    bool m_Width = false;
    bool m_Height = false;
    Vec2 m_Min{0};
    Vec2 m_Max{std::numeric_limits<float>::max()};
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

/// Keeps its rectangle at one shape.
class AspectFitter final : public Element {
public:
    [[nodiscard]] AspectMode Mode() const { return m_Mode; }
    void SetMode(AspectMode mode) { Assign(m_Mode, mode); }

    /// Width over height.
    [[nodiscard]] float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio) { Assign(m_Ratio, ratio); }

    void Apply();
    void DeclareFields(Base::Fields& fields) override;

private:
    AspectMode m_Mode = AspectMode::EnvelopeParent;
    float m_Ratio = 16.0F / 9;
};

} // namespace Engine::UI
