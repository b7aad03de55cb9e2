#pragma once

#include "engine/ui/Element.h"

#include <vector>

namespace Engine::UI {

/// A component whose content has a size of its own.
class IPreferredSize {
public:
    virtual ~IPreferredSize() = default;

    /// Widths are settled before heights are asked for.
    [[nodiscard]] virtual float PreferredSize(Axis axis) = 0;
};

/// Places the active children that have a rectangle, while it is enabled.
class LayoutGroup : public Element, public IPreferredSize {
public:
    virtual void Arrange(Axis axis) = 0;
    /// Whether it decides that child's size, in place of the child's own fitter.
    [[nodiscard]] virtual bool Sizes(const RectTransform& child, Axis axis) const = 0;

    void DeclareFields(Base::Fields& fields) override;

protected:
    [[nodiscard]] std::vector<RectTransform*> Members() const;
    /// Where the low edge of something that long goes.
    [[nodiscard]] float AlignedEdge(Axis axis, float length) const;
    [[nodiscard]] float Room(Axis axis) const;
    [[nodiscard]] float Padded(Axis axis, float length) const { return length + m_Padding.Sum()[axis]; }

private:
    Edges m_Padding;
    Align m_Align = Align::TopLeft;
};

/// Children one after another, each at its own size or at what its ContentFitter asks.
class LinearLayout : public LayoutGroup {
public:
    [[nodiscard]] float PreferredSize(Axis axis) override;
    void Arrange(Axis axis) override;
    [[nodiscard]] bool Sizes(const RectTransform& child, Axis axis) const override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    explicit LinearLayout(Axis axis) : m_Axis(axis) {}

private:
    Axis m_Axis;
    float m_Spacing = 0;
    bool m_Stretch = false; ///< Children fill the other axis.
};

/// Left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kAxisX) {}
};

/// Top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kAxisY) {}
};

/// Equal cells, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    [[nodiscard]] float PreferredSize(Axis axis) override { return Padded(axis, Extent(axis)); }
    void Arrange(Axis axis) override;
    [[nodiscard]] bool Sizes(const RectTransform&, Axis) const override { return true; }
    void DeclareFields(Base::Fields& fields) override;

private:
    [[nodiscard]] int Columns() const;
    [[nodiscard]] float Extent(Axis axis) const;

    Vec2 m_Cell{100};
    Vec2 m_Spacing{0};
    int m_Columns = 0; ///< 0: as many as fit.
};

/// How its parent's layout treats an object.
class LayoutElement final : public Element {
public:
    [[nodiscard]] bool IsIgnored() const { return m_Ignore; }
    /// Above 0, its length in a row or column is this share of what the others leave.
    [[nodiscard]] float Flex() const { return m_Flex; }

    void DeclareFields(Base::Fields& fields) override;

private:
    bool m_Ignore = false;
    float m_Flex = 0;
};

} // namespace Engine::UI
