/*
 * Forwards pointer events on a cell to the list given to Init, tagged with the cell's index, and
 * does no list work while that reference is null.
 */
#include "app/ui/list/ScrollViewGrid.h"

#include "app/ui/list/UICircularScrollView.h"
#include "engine/scene/Log.h"

namespace GM {

using Engine::UI::PointerEvent;

void BaseScrollViewGrid::Init(UICircularScrollView* scroll) {
    m_ScrollView = scroll;
}

void BaseScrollViewGrid::Clear() {
    m_IsUse = false;
    Owner().SetActive(false);
}

void BaseScrollViewGrid::OnPointerClick(const PointerEvent& event) {
    if (UICircularScrollView* list = m_ScrollView) {
        list->SetSelectGridIndex(m_GridIndex);
        list->GridClickEvent.Raise(*this, event);
    }
}

void BaseScrollViewGrid::OnPointerExit(const PointerEvent& event) {
    if (m_IsDraging && m_ScrollView) {
        m_ScrollView->GridDragOutEvent.Raise(*this, event, m_DragButton);
    }
}

void BaseScrollViewGrid::OnBeginDrag(const PointerEvent& event) {
    // The flag and the button are kept so that a later exit can report which button began the
    // drag.
    m_IsDraging = true;
    m_DragButton = event.button;
    if (m_ScrollView) {
        m_ScrollView->SetDragingGridIndex(m_GridIndex);
    }
}

void BaseScrollViewGrid::OnEndDrag(const PointerEvent& /*event*/) {
    StopDragging();
}

void BaseScrollViewGrid::StopDragging() {
    // Clearing the flag as it is read makes a repeated call harmless: OnDestroy after OnEndDrag
    // does not reset the list's index again.
    if (std::exchange(m_IsDraging, false) && m_ScrollView) {
        m_ScrollView->SetDragingGridIndex(-1);
    }
}

void TestGrid1::CreateNewComp() {
    Engine::Log::Info("社会那错过");
}

} // namespace GM
