/*
 * Shows a long list with objects only for the cells near the view. Init measures the template and
 * hooks the scroll event, and must come before ShowList, which sizes the content and fills the
 * cells in range. After that a scroll change runs SyncCells, which compares the indices with the
 * view, destroys the objects that have left and creates those that have entered. A slot in m_Cells
 * stands for each index, null while it has no object. The fill callback may call ShowList again,
 * so SyncCells watches m_Listings for a change.
 */
#include "app/ui/list/UICircularScrollView.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace GM {

using Engine::SceneObject;
using Engine::Vec2;
using Engine::UI::RectTransform;

void UICircularScrollView::Init(const CellCallback& onUpdate, const CellClickCallback& onCellClick) {
    // Must run before the callback is stored, since it clears m_OnUpdate. It leaves m_OnCellClick
    // alone, which is why the first one given survives a later Init.
    DisposeAll();
    m_OnUpdate = onUpdate;
    if (!m_OnCellClick) {
        m_OnCellClick = onCellClick;
    }
    // m_Content is assigned last, so a set value means the setup below has finished once; if that
    // setup throws, the next Init tries it again.
    if (m_Content) {
        return;
    }
    m_ScrollView = Owner().Require<Engine::UI::ScrollView>();
    RectTransform* content = m_ScrollView->Content();
    if (content == nullptr) {
        throw Base::Error("The scroll view of '" + Owner().Path() + "' has no content.");
    }
    if (!m_CellTemplate) {
        m_CellTemplate = content->Owner().Child(0);
    }
    m_CellSize = m_CellTemplate->Require<RectTransform>()->Size();
    content->SetPivot({0, 1});
    CheckAnchor(*content);
    m_ScrollView->ValueChanged.Clear();
    m_ScrollView->ValueChanged.Add(this, &UICircularScrollView::ScrollRectListener);
    m_Content = content;
}

void UICircularScrollView::DisposeAll() {
    m_OnUpdate = nullptr;
    m_OnOutLeftRangeCallback = m_OnOutRightRangeCallback = nullptr;
    DropObjectsFrom(0);
    m_SelectCellIndex = -1;
}

void UICircularScrollView::ShowList(int num) {
    if (!m_Content) {
        throw Base::Error("The list '" + Owner().Path() + "' is shown before its Init.");
    }
    num = std::max(num, 0);
    // With 10 cells, 3 across, this gives 4 rows. At a cell size of 100 and a spacing of 10 that
    // makes 440, or the view's own length if greater, and a space of 60 is then added twice: 560.
    const float rows = std::ceil(static_cast<float>(num) / static_cast<float>(CellsAcross()));
    const float length =
        std::max((m_Spacing + m_CellSize[Axis()]) * rows, Owner().Require<RectTransform>()->Size()[Axis()]);
    m_Content->SetSize(Axis(), length + 2 * m_LeftOrTopSpace);
    if (num != Count() || !m_IsListInited) {
        ScrollToStart();
    }
    m_IsListInited = true;
    // Comes before the resize: shrinking the vector first would discard the references to objects
    // that still have to be destroyed.
    DropObjectsFrom(m_IsClearList ? 0 : num);
    m_Cells.resize(num);
    m_MinIndex = m_MaxIndex = -1;
    SyncCells(Report::AllCells);
}

void UICircularScrollView::UpdateList() {
    for (int index = 0; index < Count(); ++index) {
        UpdateCell(index + 1);
    }
}

void UICircularScrollView::UpdateCell(int index) {
    if (index > 0 && index <= Count() && m_Cells[index - 1]) {
        UpdateShowCell(index - 1);
    }
}

void UICircularScrollView::UpdateShowCell(bool update) {
    if (!update || m_Cells.empty()) {
        return;
    }
    Engine::Log::Info("开始刷新所有显示的grid");
    for (int index = 0; index < Count(); ++index) {
        UpdateShowCell(index);
    }
}

void UICircularScrollView::UpdateShowCell(int index) {
    if (index >= 0 && index < Count() && IsInRange(index)) {
        m_OnUpdate(m_Cells[index], index);
    }
}

void UICircularScrollView::SetSelectGridIndex(int index) {
    // A negative index means nothing was selected. The old cell is looked for among the live
    // children; if it has scrolled out and been destroyed, there may be none to tell.
    if (index != m_SelectGridIndex && m_SelectGridIndex >= 0) {
        const std::vector<IScrollViewGrid*> grids = Owner().FindAllInChildren<IScrollViewGrid>();
        if (const auto old = std::ranges::find(grids, m_SelectGridIndex, &IScrollViewGrid::GridIndex);
            old != grids.end()) {
            (*old)->OnSelectOtherGrid();
        }
    }
    m_SelectGridIndex = index;
}

void UICircularScrollView::OnCellClick(SceneObject& cell) {
    const auto* clicked = cell.Require<IScrollViewGrid>();
    m_CurrentCell = &cell;
    m_SelectCellIndex = clicked->GridIndex();
    for (IScrollViewGrid* grid : Owner().FindAllInChildren<IScrollViewGrid>()) {
        if (grid != clicked) {
            grid->OnSelectOtherGrid();
        }
    }
    m_OnCellClick(&cell);
}

void UICircularScrollView::MoveToLeft() {
    if (m_Content) {
        m_MoveRoutine.Stop();
        ScrollToStart();
    }
}

Engine::Routine UICircularScrollView::TweenMoveToPos(Vec2 pos, Vec2 v2Pos, float delay) {
    return Move(delay, [=, this](float t) { m_Content->SetAnchoredPosition(glm::mix(pos, v2Pos, t)); });
}

Engine::Routine UICircularScrollView::TweenMoveToPos(float pos, float v2Pos, float delay) {
    return Move(delay, [=, this](float t) { m_ScrollView->SetNormalizedPosition(Axis(), std::lerp(pos, v2Pos, t)); });
}

void UICircularScrollView::StartMove(Engine::Routine move) {
    m_MoveRoutine.Stop();
    m_MoveRoutine = StartRoutine(std::move(move));
}

void UICircularScrollView::OnEndDrag(const Engine::UI::PointerEvent& /*event*/) {
    const float position = m_ScrollView ? m_ScrollView->NormalizedPosition()[Axis()] : 0;
    if (position > 1) {
        m_OnOutRightRangeCallback();
    } else if (position < 0) {
        m_OnOutLeftRangeCallback();
    }
}

void UICircularScrollView::DeclareFields(Base::Fields& fields) {
    fields("leftOrTopSpace", m_LeftOrTopSpace);
    fields("direction", m_Direction);
    fields("row", m_Row);
    fields("spacing", m_Spacing);
    fields("cellTemplate", m_CellTemplate);
    fields("isClearList", m_IsClearList);
}

void UICircularScrollView::ScrollRectListener(Vec2 /*value*/) {
    SyncCells(Report::NewCells);
}

SceneObject* UICircularScrollView::GetPoolsObj() {
    SceneObject* cell = Instantiate(*m_CellTemplate, &m_Content->Owner());
    if (auto* grid = cell->Get<IScrollViewGrid>()) {
        grid->Init(this);
    }
    return cell;
}

void UICircularScrollView::SetPoolsObj(SceneObject* cell) {
    DestroyImmediate(cell);
}

Engine::UI::Axis UICircularScrollView::Axis() const {
    return m_Direction == UIDirection::Horizontal ? Engine::UI::kAxisX : Engine::UI::kAxisY;
}

Vec2 UICircularScrollView::PositionOf(int index) const {
    // Index 7 with 3 across gives along 2 and across 1. In a vertical list with cells of 100 by
    // 100, spacing 10 and space 60 that is (170, -280); y is negative because the content hangs
    // down from its top left.
    const auto [along, across] = std::div(index, CellsAcross());
    const Vec2 pitch = (m_CellSize + m_Spacing) * Vec2(1, -1);
    return m_Direction == UIDirection::Horizontal
               ? Vec2(along, across) * pitch + Vec2(m_LeftOrTopSpace, 0)
               : Vec2(across, along) * pitch + Vec2(m_LeftOrTopSpace, -m_LeftOrTopSpace);
}

bool UICircularScrollView::IsInRange(int index) const {
    // How far the cell's first edge lies into the view.
    const float depth = ((m_Content->AnchoredPosition() + PositionOf(index)) * Vec2(1, -1))[Axis()];
    // With vertical content scrolled to y 200, a cell at y -280 has depth 80. For a cell size of
    // 100 and a view of 300, depths from -100 to 300 count, so a cell that only touches an edge
    // keeps its object.
    return depth >= -m_CellSize[Axis()] && depth <= m_ViewLength;
}

void UICircularScrollView::CheckAnchor(RectTransform& content) const {
    const auto hasAnchors = [&](Vec2 min, Vec2 max) {
        return glm::distance(content.AnchorMin(), min) < 1e-5F && glm::distance(content.AnchorMax(), max) < 1e-5F;
    };
    const bool vertical = m_Direction == UIDirection::Vertical;
    const Vec2 topLeft(0, 1);
    const Vec2 min = vertical ? topLeft : Vec2(0, 0);
    const Vec2 max = vertical ? Vec2(1, 1) : topLeft;
    // Content pinned to the top-left corner is accepted as it stands, and so is content stretched
    // along the edge where the list starts; anything else gets the stretched form.
    if (!hasAnchors(topLeft, topLeft) && !hasAnchors(min, max)) {
        if (vertical) {
            Engine::Log::Info("校验锚点");
        }
        content.SetAnchors(min, max);
    }
}

void UICircularScrollView::ScrollToStart() {
    Vec2 position = m_Content->AnchoredPosition();
    position[Axis()] = 0;
    m_Content->SetAnchoredPosition(position);
    m_ScrollView->StopMovement();
}

void UICircularScrollView::DropObjectsFrom(int first) {
    ++m_Listings;
    for (int index = first; index < Count(); ++index) {
        if (m_Cells[index]) {
            SetPoolsObj(std::exchange(m_Cells[index], nullptr));
        }
    }
}

void UICircularScrollView::SyncCells(Report report) {
    m_ViewLength = Owner().Require<RectTransform>()->Size()[Axis()];
    // A callback that calls ShowList raises m_Listings and runs a walk of its own, so this one
    // stops instead of going on with outdated indices.
    const int listing = m_Listings;
    for (int index = 0; index < Count() && listing == m_Listings && m_Content; ++index) {
        if (!IsInRange(index)) {
            if (m_Cells[index]) {
                SetPoolsObj(std::exchange(m_Cells[index], nullptr));
            }
            continue;
        }
        // After ShowList a cell in range is filled even if it kept its object, and the range is
        // recorded; on a scroll only cells without an object go on.
        if (report == Report::AllCells) {
            m_MinIndex = m_MinIndex < 0 ? index : m_MinIndex;
            m_MaxIndex = index;
        } else if (m_Cells[index]) {
            continue;
        }
        SceneObject* cell = m_Cells[index] ? m_Cells[index].Get() : GetPoolsObj();
        // Stored before the callback runs, so that a nested ShowList finds the object and can
        // reuse or destroy it.
        m_Cells.at(index) = cell;
        cell->SetName(std::to_string(index));
        cell->Require<RectTransform>()->SetAnchoredPosition(PositionOf(index));
        if (auto* grid = cell->Get<IScrollViewGrid>()) {
            grid->SetGridIndex(index);
        }
        cell->SetActive(true);
        m_OnUpdate(cell, index);
    }
}

Engine::Routine UICircularScrollView::Move(float seconds, Base::Delegate<void(float)> apply) {
    float elapsed = 0;
    // The body runs before the test, so a duration of 0 still applies 1 after one frame. With 0.5
    // seconds and frames of 0.2 the values are 0.4, 0.8 and 1.
    do {
        co_await Engine::EndOfFrame();
        elapsed += Engine::Time::Delta();
        apply(elapsed < seconds ? elapsed / seconds : 1);
    } while (elapsed < seconds);
}

} // namespace GM
