/*
 * Keeps the hover, press and selection state of a control and fades its tint towards the colour
 * that state calls for. Pointer and selection events only set flags; WantedTint ranks them, and
 * OnLateFrame moves the tint a step each frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/canvas/Enabled.h"

namespace Engine::UI {

namespace {

/// How fast each channel of the tint moves, in real time: a pause does not freeze it.
constexpr float kTintPerSecond = 4;

} // namespace

bool Selectable::Responds() const {
    for (const SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        // One enabled group that is not interactable, at any height, blocks the control.
        if (const auto* group = Enabled<CanvasGroup>(*object); group != nullptr && !group->Interactable()) {
            return false;
        }
    }
    return m_Interactable && IsActiveAndEnabled();
}

Image* Selectable::GetImage() const {
    return Owner().Get<Image>();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    m_Hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    m_Hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) {
        m_Pressed = true;
        EventSystem::Select(&Owner());
    }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Releasing another button leaves the press standing. Responds is not asked, so a control
    // switched off while held is still let go.
    m_Pressed = m_Pressed && event.button != MouseButton::Left;
}

void Selectable::DeclareFields(Base::Fields& fields) {
    fields("interactable", m_Interactable);
    fields("tint", m_Tints);
    fields("normalColor", m_NormalColor);
    fields("hoverColor", m_HoverColor);
    fields("pressedColor", m_PressedColor);
    fields("selectedColor", m_SelectedColor);
    fields("disabledColor", m_DisabledColor);
    fields("selectedSprite", m_SelectedSprite);
}

void Selectable::OnEnable() {
    Element::OnEnable();
    // Takes the colour at once, so it does not fade in from an old state.
    m_Tint = WantedTint();
}

void Selectable::OnDisable() {
    Element::OnDisable();
    m_Hovered = m_Pressed = false;
    if (EventSystem::Selected() == &Owner()) {
        EventSystem::Select(nullptr);
        OnDeselect(); // No event reaches it any more.
    }
}

void Selectable::OnLateFrame() {
    const Vec4 wanted = WantedTint().ToVec4();
    const float step = kTintPerSecond * Time::RealDelta();
    // Limits each channel to one step: at 0.05 s that is 0.2, so 1 goes to 0.8 and then to 0.72,
    // without overshooting.
    Assign(m_Tint, Color::FromVec4(glm::clamp(wanted, m_Tint.ToVec4() - step, m_Tint.ToVec4() + step)));
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.button == MouseButton::Left && Responds();
}

Color Selectable::WantedTint() const {
    if (!m_Tints) {
        return {};
    }
    // Looks at its own switch alone; a group that blocks input does not bring the disabled colour.
    if (!m_Interactable) {
        return m_DisabledColor;
    }
    return m_Pressed ? m_PressedColor : m_Hovered ? m_HoverColor : m_Selected ? m_SelectedColor : m_NormalColor;
}

void Selectable::ShowSelected(bool selected) {
    m_Selected = selected;
    if (Image* image = GetImage(); image != nullptr && m_SelectedSprite) {
        // Null takes the override away again on deselection.
        image->SetOverrideSprite(selected ? m_SelectedSprite : nullptr);
    }
}

} // namespace Engine::UI
