/*
 * Turns pointer drags on two screen handles into offsets, and places the handles, the guide line
 * and the ring that mark what is being sized. A drag starts in HandleBtn, passes through
 * DragGroupTool, which lets one handle through at a time, and leaves SizeSettingPanel as a
 * left-or-right flag with the offset. Whoever listens changes the drum and moves the handles with
 * UpdatePoints, which closes the loop. The panels look up their children in OnCreate, so those
 * paths must exist in the templates.
 */
#include "app/drum/workshop/Handles.h"

#include "engine/ui/RectTransform.h"

namespace GM {

using namespace Engine;

namespace {

/// Leaves an object that is already there alone, so that its canvas is not built again each frame.
void PlaceOnScreen(SceneObject& object, Vec2 pixels) {
    if (glm::distance(Vec2(object.Position()), pixels) > 0.01F) {
        object.SetPosition({pixels, 0});
    }
}

// The columns of the matrix are the object's axes in the world, so their lengths give its scale on
// each axis whatever its rotation.
Vec3 AxisLengths(const SceneObject& object) {
    const glm::mat3 axes(object.LocalToWorld());
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

} // namespace

void HandleBtn::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("magnitudeMultiplier", magnitudeMultiplier);
    fields("invertXOutputValue", invertXOutputValue);
    fields("invertYOutputValue", invertYOutputValue);
}

Vec2 HandleBtn::LocalPoint(const UI::PointerEvent& event) const {
    // If the pointer cannot be mapped onto the handle, the grab point is used, so OnDrag reports
    // no movement instead of a jump.
    return Owner().Require<UI::RectTransform>()->ScreenToLocal(event.position).value_or(m_PointerDownPosition);
}

void HandleBtn::OnPointerDown(const UI::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    m_PointerDownPosition = LocalPoint(event);
}

void HandleBtn::OnDrag(const UI::PointerEvent& event) {
    const Vec2 delta = LocalPoint(event) - m_PointerDownPosition;
    const Vec2 signs(invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1);
    // Long drags are cut to length 1 and short ones stay as they are; the floor of 1 also avoids
    // dividing by zero. With a multiplier of 0.1, (30, 40) has length 50 and gives (0.06, 0.08),
    // while (0.3, 0.4) gives (0.03, 0.04).
    DragEvent.Raise(this, delta / std::max(glm::length(delta), 1.0F) * signs * magnitudeMultiplier);
}

void HandleBtn::OnEndDrag(const UI::PointerEvent&) {
    m_PointerDownPosition = Vec2(0);
    DragEndEvent.Raise(this);
}

// Handles are connected once, here; one added under the parent later would not be heard.
void DragGroupTool::OnCreate() {
    for (HandleBtn* handle : Owner().FindAllInChildren<HandleBtn>()) {
        handle->DragEvent.Add(this, &DragGroupTool::OnHandleBtnDrag);
        handle->DragEndEvent.Add(this, &DragGroupTool::OnHandleBtnDragEnd);
    }
}

void DragGroupTool::OnHandleBtnDrag(HandleBtn* handle, Vec2 offset) {
    if (!m_CurHandleBtn) {
        m_CurHandleBtn = handle;
    } else if (m_CurHandleBtn == handle) {
        DragEvent.Raise(handle, offset);
    }
}

void DragGroupTool::OnHandleBtnDragEnd(HandleBtn* handle) {
    // Only the handle that holds the drag can release it, so the end of another handle's drag does
    // not interrupt it.
    if (m_CurHandleBtn == handle) {
        m_CurHandleBtn = nullptr;
        DragEndEvent.Raise();
    }
}

void SizeSettingPanel::OnCreate() {
    m_VerLine = &Owner().Require("Panel/verLine");
    m_Left = Owner().Require<HandleBtn>("Panel/btn1");
    m_Right = Owner().Require<HandleBtn>("Panel/btn2");
    const Base::Ref<DragGroupTool> group = Owner().FindInChildren<DragGroupTool>();
    group->DragEvent.Add(this,
                         [this](HandleBtn* handle, Vec2 offset) { BtnDragEvent.Raise(handle == m_Left, offset); });
    group->DragEndEvent.Add(this, [this] { BtnDragEndEvent.Raise(); });
}

void SizeSettingPanel::ShowBtns(Vec2 originPos, Vec2 leftPointPos, Vec2 rightPointPos, bool showLine) {
    // A canvas that was made in this frame has yet to be fitted to the screen.
    Owner().Require<UI::RectTransform>()->UpdateLayout();
    m_VerLine->SetActive(showLine);
    PlaceOnScreen(*m_VerLine, originPos);
    UpdatePoints(leftPointPos, rightPointPos);
}

void SizeSettingPanel::UpdatePoints(Vec2 leftPointPos, Vec2 rightPointPos) {
    PlaceOnScreen(m_Left->Owner(), leftPointPos);
    PlaceOnScreen(m_Right->Owner(), rightPointPos);
}

void CircleWorldSpacePanel::OnCreate() {
    m_CircleRect = Owner().Require<UI::RectTransform>("Panel/circle");
}

void CircleWorldSpacePanel::ShowCircle(SceneObject& parent, float diameter) {
    // The panel lies flat and a part is stretched sideways, so its size is kept axis by axis or the ring would be oval.
    const Vec3 size = AxisLengths(Owner());
    // The size has to be measured before this line, as the new parent's scale changes it.
    Owner().SetParent(&parent);
    Owner().SetLocalPosition(Vec3(0));
    // Scales each axis by its old length over its new one. If the parent doubles an axis from
    // 0.003 to 0.006, the local scale there is halved. The tiny floor prevents a division by zero
    // under a parent that is flattened to nothing.
    Owner().SetLocalScale(Owner().LocalScale() * size / glm::max(AxisLengths(Owner()), 1e-9F));
    m_CircleRect->SetSize(Vec2(diameter));
}

void ExperienceHitPanel::OnCreate() {
    m_Cursor = Owner().Require<UI::RectTransform>("Panel/cursor");
}

// The point is relative to the cursor's anchor, unlike the screen pixels that SizeSettingPanel
// takes.
void ExperienceHitPanel::UpdateCursorPos(Vec2 point) {
    m_Cursor->SetAnchoredPosition(point);
}

} // namespace GM
