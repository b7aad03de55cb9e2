/*
 * Measures and places the children of a row, a column or a grid, one axis at a time. PreferredSize
 * and Arrange both start from Members, so they agree on which children count. Arrange works out
 * the length of the whole block, AlignedEdge turns it into a low edge, and PlaceInRun sets each
 * child from there. A grid without a fixed number of columns derives it from its width, so the
 * width must be settled before the y axis is measured or arranged.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/canvas/Enabled.h"

#include <algorithm>

namespace Engine::UI {

namespace {

float WantedSize(const RectTransform& child, Axis axis) {
    const auto* fitter = Enabled<ContentFitter>(child.Owner());
    // A fitter may have no size for this axis; the child then keeps its current one.
    return (fitter != nullptr ? fitter->FittedSize(axis) : std::nullopt).value_or(child.Size()[axis]);
}

float FlexOf(const RectTransform& child) {
    const auto* element = Enabled<LayoutElement>(child.Owner());
    // A negative share counts as 0, so that the sum Arrange divides by cannot cancel out.
    return element != nullptr ? std::max(element->Flex(), 0.0F) : 0;
}

bool IsIgnored(const SceneObject& child) {
    const auto* element = Enabled<LayoutElement>(child);
    return element != nullptr && element->IsIgnored();
}

float Gaps(std::size_t count, float spacing) {
    // The count is unsigned, and 0 - 1 would wrap to a huge number.
    return count > 0 ? static_cast<float>(count - 1) * spacing : 0;
}

/// Puts a child `offset` into a run that goes right, or down.
void PlaceInRun(RectTransform& child, Axis axis, float runEdge, float runLength, float offset, float size) {
    child.SetSize(axis, size);
    // y points up while a column runs down, so there the offset is taken from the top: in a run of
    // 100, a first child of 30 gets its low edge at 70. The edge is set after the size, so it
    // holds however the resizing moved the child.
    child.SetLowEdge(axis, runEdge + (axis == kAxisX ? offset : runLength - offset - size));
}

} // namespace

void LayoutGroup::DeclareFields(Base::Fields& fields) {
    fields("padding", m_Padding);
    fields("align", m_Align);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const SceneObject& child = *Owner().Child(i);
        if (auto* rect = child.Get<RectTransform>(); rect != nullptr && child.IsActiveSelf() && !IsIgnored(child)) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::AlignedEdge(Axis axis, float length) const {
    // With a room of 100, a length of 60 and a fraction of 0.5, the block starts 20 past the
    // padding. A block longer than the room sticks out.
    return Rectangle().LocalRect().Min()[axis] + m_Padding.low[axis] +
           (Room(axis) - length) * FractionOf(m_Align)[axis];
}

float LayoutGroup::Room(Axis axis) const {
    return Rectangle().Size()[axis] - m_Padding.Sum()[axis];
}

float LinearLayout::PreferredSize(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    float length = axis == m_Axis ? Gaps(members.size(), m_Spacing) : 0;
    for (const RectTransform* member : members) {
        const float size = WantedSize(*member, axis);
        length = axis == m_Axis ? length + size : std::max(length, size);
    }
    return Padded(axis, length);
}

void LinearLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    if (axis != m_Axis) {
        for (RectTransform* member : members) {
            const float size = m_Stretch ? Room(axis) : WantedSize(*member, axis);
            // Across the axis each child is a run of its own, aligned by itself.
            PlaceInRun(*member, axis, AlignedEdge(axis, size), size, 0, size);
        }
        return;
    }
    float length = Gaps(members.size(), m_Spacing);
    float flex = 0;
    for (const RectTransform* member : members) {
        flex += FlexOf(*member);
        length += FlexOf(*member) > 0 ? 0 : WantedSize(*member, axis);
    }
    // With a room of 300, a spacing of 20, one child of 60 and two with flex 1 and 3, gaps and
    // child take 100; the spare 200 is split into 50 and 150. If the others already fill the room,
    // flexible children get 0.
    const float spare = flex > 0 ? std::max(Room(axis) - length, 0.0F) : 0;
    length += spare;
    const float edge = AlignedEdge(axis, length);
    float offset = 0;
    for (RectTransform* member : members) {
        const float size = FlexOf(*member) > 0 ? spare * FlexOf(*member) / flex : WantedSize(*member, axis);
        PlaceInRun(*member, axis, edge, length, offset, size);
        offset += size + m_Spacing;
    }
}

bool LinearLayout::Sizes(const RectTransform& child, Axis axis) const {
    // Has to match the cases in which Arrange sets a size other than WantedSize.
    return !IsIgnored(child.Owner()) && (axis == m_Axis ? FlexOf(child) > 0 : m_Stretch);
}

void LinearLayout::DeclareFields(Base::Fields& fields) {
    LayoutGroup::DeclareFields(fields);
    fields("spacing", m_Spacing);
    fields("stretch", m_Stretch);
}

void GridLayout::Arrange(Axis axis) {
    const int columns = Columns();
    const float length = Extent(axis);
    const float edge = AlignedEdge(axis, length);
    int index = 0;
    for (RectTransform* member : Members()) {
        // With 3 columns, index 5 goes to column 2 and row 1, both counted from 0.
        const auto place = static_cast<float>(axis == kAxisX ? index % columns : index / columns);
        PlaceInRun(*member, axis, edge, length, place * (m_Cell + m_Spacing)[axis], m_Cell[axis]);
        ++index;
    }
}

void GridLayout::DeclareFields(Base::Fields& fields) {
    LayoutGroup::DeclareFields(fields);
    fields("cell", m_Cell);
    fields("spacing", m_Spacing);
    fields("columns", m_Columns);
}

int GridLayout::Columns() const {
    // The last cell needs no gap, so one spacing is added to the room: 320 with cells of 100 and a
    // spacing of 10 gives 330 / 110 = 3. The 0.01 keeps a rounding error from costing a column,
    // and the lower limit of 1 keeps the divisions by the column count valid.
    const float fitting = (Room(kAxisX) + m_Spacing.x + 0.01F) / std::max(m_Cell.x + m_Spacing.x, 1.0F);
    return m_Columns > 0 ? m_Columns : static_cast<int>(std::clamp(fitting, 1.0F, 10000.0F));
}

float GridLayout::Extent(Axis axis) const {
    const std::size_t count = Members().size();
    const auto columns = static_cast<std::size_t>(Columns());
    // Rows are rounded up: 7 members in 3 columns need 3 rows.
    const std::size_t cells = axis == kAxisX ? std::min(count, columns) : (count + columns - 1) / columns;
    return static_cast<float>(cells) * m_Cell[axis] + Gaps(cells, m_Spacing[axis]);
}

void LayoutElement::DeclareFields(Base::Fields& fields) {
    fields("ignore", m_Ignore);
    fields("flex", m_Flex);
}

} // namespace Engine::UI
