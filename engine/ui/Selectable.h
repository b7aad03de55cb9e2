#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Engine::UI {

class Image;

/// The base of controls. It tints everything on and below its object by its state.
class Selectable : public Element, public IPointerHoverHandler, public IPointerPressHandler, public ISelectHandler {
public:
    /// Its own switch, which also gives it the disabled look.
    [[nodiscard]] bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Its own switch and those of the groups above it are on, and it is active and enabled.
    [[nodiscard]] bool Responds() const;

    /// The image on the same object; null when there is none.
    [[nodiscard]] Image* GetImage() const;

    [[nodiscard]] bool LooksSelected() const { return m_Selected; }
    [[nodiscard]] Color Tint() const { return m_Tint; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Called directly, these two change only the look.
    void OnSelect() override { ShowSelected(true); }
    void OnDeselect() override { ShowSelected(false); }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// The left button or a finger, on a control that responds.
    [[nodiscard]] bool Accepts(const PointerEvent& event) const;

private:
    [[nodiscard]] Color WantedTint() const;
    void ShowSelected(bool selected);

    bool m_Interactable = true;
    bool m_Tints = true;
    Color m_NormalColor;
    Color m_HoverColor{0.92F, 0.92F, 0.92F};
    Color m_PressedColor{0.72F, 0.72F, 0.72F};
    Color m_SelectedColor;
    Color m_DisabledColor{0.7F, 0.7F, 0.7F, 0.5F};
    std::shared_ptr<Texture> m_SelectedSprite;

    bool m_Hovered = false;
    bool m_Pressed = false;
    bool m_Selected = false;
    Color m_Tint;
};

} // namespace Engine::UI
