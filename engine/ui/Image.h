#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

enum class Fill { None, Horizontal, Vertical, Radial };

/// A picture, or with none a plain colour: stretched, sliced by a border, tiled, or partly filled.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    [[nodiscard]] const std::shared_ptr<Texture>& Sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Texture> sprite) { Assign(m_Sprite, std::move(sprite)); }

    /// Shown in place of the sprite while it is set.
    [[nodiscard]] const std::shared_ptr<Texture>& OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Texture> sprite) { Assign(m_OverrideSprite, std::move(sprite)); }

    /// From the left, from the bottom, or clockwise from the top.
    [[nodiscard]] Fill FillMethod() const { return m_Fill; }
    void SetFillMethod(Fill fill) { Assign(m_Fill, fill); }
    [[nodiscard]] float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Assign(m_FillAmount, Clamp01(amount)); }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void Build(const Rect& rect, float pixelsPerUnit, Quads& mesh) override;

private:
    void BuildSliced(const Rect& rect, Vec2 pictureSize, Quads& mesh) const;
    void BuildRadial(const Rect& rect, Quads& mesh) const;

    std::shared_ptr<Texture> m_Sprite;
    std::shared_ptr<Texture> m_OverrideSprite;
    Edges m_Border; ///< In the picture's pixels.
    float m_BorderScale = 1;
    bool m_Tiled = false;
    bool m_PreserveAspect = false;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
};

/// The largest rectangle of that shape in the middle of `room`.
[[nodiscard]] Rect FitInside(const Rect& room, Vec2 shape);

} // namespace Engine::UI
