#pragma once

#include "app/ui/list/ScrollViewGrid.h"
#include "base/Signal.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::UI {
class ScrollView;
} // namespace Engine::UI

namespace GM {

enum class UIDirection { Horizontal, Vertical };

struct ButtonClickEventArgs {};

/// A grid over the scroll view beside it that has objects only for the cells in or near the view: each is copied from a
/// template as it scrolls in, and destroyed as it scrolls out. The template is anchored and pivoted at its top left.
class UICircularScrollView : public Engine::Component,
                             public Engine::UI::IPointerPressHandler,
                             public Engine::UI::IDragHandler {
public:
    /// The cell's object and its index. It may call ShowList.
    using CellCallback = Base::Delegate<void(Engine::SceneObject*, int)>;
    using CellClickCallback = Base::Delegate<void(Engine::SceneObject*)>;

    // Raised by the cells.
    Base::Signal<IScrollViewGrid&, const Engine::UI::PointerEvent&> GridClickEvent;
    Base::Signal<IScrollViewGrid&, const Engine::UI::PointerEvent&, Engine::MouseButton> GridDragOutEvent;
    /// For a subclass to raise.
    Base::Signal<const ButtonClickEventArgs&> ButtonClick;

    /// Drops the cells' objects. `onUpdate` fills a cell whenever it gets an object. Only the first `onCellClick` that
    /// is given is kept.
    virtual void Init(const CellCallback& onUpdate, const CellClickCallback& onCellClick = {});
    /// Forgets `onUpdate` and the range callbacks, and destroys the cells' objects.
    void DisposeAll();

    /// Lays out that many cells; the first list, and a count other than the last, scroll back to the start. Throws
    /// before Init.
    virtual void ShowList(int num);

    /// These have cells in range filled again. An index that is not in the list is ignored.
    virtual void UpdateList();
    /// Counted from 1; reported from 0.
    void UpdateCell(int index);
    /// These two also report a cell that has no object.
    void UpdateShowCell(bool update);
    void UpdateShowCell(int index);

    /// The first and the last cell that the last ShowList found in range; -1 for none.
    [[nodiscard]] int MinIndex() const { return m_MinIndex; }
    [[nodiscard]] int MaxIndex() const { return m_MaxIndex; }

    /// -1 for none. A change tells the cell that had it.
    [[nodiscard]] int SelectGridIndex() const { return m_SelectGridIndex; }
    void SetSelectGridIndex(int index);
    [[nodiscard]] int DragingGridIndex() const { return m_DragingGridIndex; }
    void SetDragingGridIndex(int index) { m_DragingGridIndex = index; }

    /// Makes a cell current, tells all the others, and calls `onCellClick`.
    void OnCellClick(Engine::SceneObject& cell);
    [[nodiscard]] Engine::SceneObject* CurrentCell() const { return m_CurrentCell; }
    [[nodiscard]] int SelectCellIndex() const { return m_SelectCellIndex; }

    /// To the content's start.
    void MoveToLeft();
    /// For StartMove: the content's position, or the normalized position along the list, over seconds of game time.
    Engine::Routine TweenMoveToPos(Engine::Vec2 pos, Engine::Vec2 v2Pos, float delay);
    Engine::Routine TweenMoveToPos(float pos, float v2Pos, float delay);
    /// In place of the move that is under way. A drag stops it.
    void StartMove(Engine::Routine move);

    void OnPointerDown(const Engine::UI::PointerEvent& /*event*/) override { m_CurrentCell = nullptr; }
    void OnBeginDrag(const Engine::UI::PointerEvent& /*event*/) override { m_MoveRoutine.Stop(); }
    void OnEndDrag(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    virtual void ScrollRectListener(Engine::Vec2 value);
    /// A new cell in the content.
    virtual Engine::SceneObject* GetPoolsObj();
    virtual void SetPoolsObj(Engine::SceneObject* cell);

    void OnDestroy() override { DisposeAll(); }

    /// When a drag ends with the normalized position below 0, or above 1.
    Base::Action m_OnOutLeftRangeCallback;
    Base::Action m_OnOutRightRangeCallback;

private:
    [[nodiscard]] Engine::UI::Axis Axis() const;
    [[nodiscard]] int Count() const { return static_cast<int>(m_Cells.size()); }
    [[nodiscard]] int CellsAcross() const { return std::max(m_Row, 1); }
    [[nodiscard]] Engine::Vec2 PositionOf(int index) const;
    [[nodiscard]] bool IsInRange(int index) const;
    void CheckAnchor(Engine::UI::RectTransform& content) const;
    void ScrollToStart();
    void DropObjectsFrom(int first);

    enum class Report { NewCells, AllCells };
    /// Gives objects to the cells in range and takes them from the others.
    void SyncCells(Report report);
    Engine::Routine Move(float seconds, Base::Delegate<void(float)> apply);

    float m_LeftOrTopSpace = 60;
    UIDirection m_Direction = UIDirection::Horizontal;
    int m_Row = 1; ///< Cells across the list.
    float m_Spacing = 0;
    Base::Ref<Engine::SceneObject> m_CellTemplate; ///< Else the content's first child.
    bool m_IsClearList = false;                    ///< ShowList keeps no object.

    CellCallback m_OnUpdate;
    CellClickCallback m_OnCellClick;
    Base::Ref<Engine::UI::ScrollView> m_ScrollView;
    Base::Ref<Engine::UI::RectTransform> m_Content;
    Engine::Vec2 m_CellSize{0};
    float m_ViewLength = 0;

    std::vector<Base::Ref<Engine::SceneObject>> m_Cells; ///< Null for those out of range.
    bool m_IsListInited = false;                         ///< The first list starts at the start, whatever its count.
    int m_Listings = 0; ///< Lets a walk over the cells notice that a callback has listed them anew.
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    Base::Ref<Engine::SceneObject> m_CurrentCell;
    int m_SelectCellIndex = -1;
    int m_SelectGridIndex = -1;
    int m_DragingGridIndex = -1;
    Engine::RoutineHandle m_MoveRoutine;
};

} // namespace GM
