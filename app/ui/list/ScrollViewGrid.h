#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <span>

namespace GM {

class UICircularScrollView;

/// The component on a cell of a UICircularScrollView.
class IScrollViewGrid {
public:
    virtual ~IScrollViewGrid() = default;

    [[nodiscard]] virtual bool IsUse() const = 0;
    virtual void SetIsUse(bool isUse) = 0;
    /// The place in the list that it shows, from 0.
    [[nodiscard]] virtual int GridIndex() const = 0;
    virtual void SetGridIndex(int index) = 0;
    [[nodiscard]] virtual UICircularScrollView* ScrollView() const = 0;

    virtual void Init(UICircularScrollView* scroll) = 0;
    virtual void UpdateGrid(std::span<const Base::UserData> args) = 0;
    virtual void OnSelectOtherGrid() = 0;
    virtual void Clear() = 0;
};

/// A cell that tells its list when it is clicked, dragged, or dragged out of. A drag that begins on it does not scroll.
class BaseScrollViewGrid : public Engine::Component,
                           public IScrollViewGrid,
                           public Engine::UI::IPointerHoverHandler,
                           public Engine::UI::IPointerPressHandler,
                           public Engine::UI::IPointerClickHandler,
                           public Engine::UI::IDragHandler {
public:
    [[nodiscard]] bool IsUse() const override { return m_IsUse; }
    void SetIsUse(bool isUse) override { m_IsUse = isUse; }
    [[nodiscard]] int GridIndex() const override { return m_GridIndex; }
    void SetGridIndex(int index) override { m_GridIndex = index; }
    [[nodiscard]] UICircularScrollView* ScrollView() const override { return m_ScrollView; }
    [[nodiscard]] bool IsDraging() const { return m_IsDraging; }
    [[nodiscard]] Engine::MouseButton DragButton() const { return m_DragButton; }

    void Init(UICircularScrollView* scroll) override;
    void UpdateGrid(std::span<const Base::UserData> /*args*/) override { Owner().SetActive(true); }
    void OnSelectOtherGrid() override {}
    void Clear() override;

    void OnPointerClick(const Engine::UI::PointerEvent& event) override;
    void OnPointerExit(const Engine::UI::PointerEvent& event) override;
    void OnBeginDrag(const Engine::UI::PointerEvent& event) override;
    void OnEndDrag(const Engine::UI::PointerEvent& event) override;

protected:
    void OnDestroy() override { StopDragging(); }

private:
    void StopDragging();

    Base::Ref<UICircularScrollView> m_ScrollView;
    bool m_IsUse = false;
    int m_GridIndex = 0;
    bool m_IsDraging = false;
    Engine::MouseButton m_DragButton = Engine::MouseButton::Left;
};

/// A cell for trying the list out.
class TestGrid1 final : public BaseScrollViewGrid {
public:
    static void CreateNewComp();
};

} // namespace GM
