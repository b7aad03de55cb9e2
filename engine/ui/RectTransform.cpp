/*
 * Works out where a rectangle sits from its parent's rectangle and writes the result into the
 * scene object's local position. Setters go through Change, which takes in any outside movement of
 * the object, stores the new value and calls Place. Sizes and edges are computed on request by
 * climbing the parents, so they follow a parent's change at once. Screen conversions chain the
 * same anchor arithmetic up to the outermost canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/canvas/CanvasService.h"
#include "engine/ui/canvas/LayoutPass.h"

namespace Engine::UI {

namespace {

/// What a file may call a pair of anchors. It begins as Align does.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchX,
    StretchY,
};

// Gives the low and high anchors. Values without a case of their own are cast to Align, which
// holds only while both enums begin in the same order; they give one point twice, and so a fixed
// size.
std::pair<Vec2, Vec2> CornersOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Stretch:
        return {{0, 0}, {1, 1}};
    case Anchor::StretchTop:
        return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom:
        return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
        return {{0, 0}, {0, 1}};
    case Anchor::StretchRight:
        return {{1, 0}, {1, 1}};
    case Anchor::StretchX:
        return {{0, 0.5F}, {1, 0.5F}};
    case Anchor::StretchY:
        return {{0.5F, 0}, {0.5F, 1}};
    default:
        return {FractionOf(static_cast<Align>(anchor)), FractionOf(static_cast<Align>(anchor))};
    }
}

Vec2 With(Vec2 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_AnchorMin, min);
    Change(m_AnchorMax, max);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Owner().LocalPosition();
    // A local position other than the one Place wrote, under the same parent, counts as a move,
    // and the anchored position is derived back from it: an object moved to x 25 with its anchor
    // point at 4 reports 21. Under another parent the stored position stands.
    const bool moved = local != m_Placed && m_PlacedIn && m_PlacedIn == ParentTransform();
    return moved ? local - AnchorPoint() : m_Position;
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentTransform();
    if (parent == nullptr) {
        return m_ScreenSize.value_or(m_SizeDelta);
    }
    // Anchors at 0.25 and 0.75 in a parent 200 wide with a delta of 10 give 0.5 * 200 + 10 = 110.
    // Equal anchors do not depend on the parent's size, so the climb stops there.
    return m_AnchorMin == m_AnchorMax ? m_SizeDelta : (m_AnchorMax - m_AnchorMin) * parent->Size() + m_SizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // Size solved for the delta. Only the delta is kept, so a stretched rectangle leaves this size
    // again when its parent changes.
    SetSizeDelta(size - (m_AnchorMax - m_AnchorMin) * ParentRect().Size());
}

void RectTransform::SetSize(Axis axis, float size) {
    SetSizeDelta(With(m_SizeDelta, axis, size - ((m_AnchorMax - m_AnchorMin) * ParentRect().Size())[axis]));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentTransform();
    return parent != nullptr ? parent->LocalRect() : Rect();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    // Zero position and delta fill the parent whatever the pivot, since AnchorPoint and LocalRect
    // shift by the same share of the size.
    SetAnchoredPosition({});
    SetSizeDelta({});
}

void RectTransform::Span(Axis axis, float from, float to) {
    SetAnchors(With(m_AnchorMin, axis, from), With(m_AnchorMax, axis, to));
}

float RectTransform::LowEdge(Axis axis) const {
    return (AnchorPoint() + AnchoredPosition() + LocalRect().Min())[axis];
}

void RectTransform::SetLowEdge(Axis axis, float coordinate) {
    SetAnchoredPosition(With(AnchoredPosition(), axis, coordinate - (AnchorPoint() + LocalRect().Min())[axis]));
}

void RectTransform::UpdateLayout() {
    if (Canvas* root = RootCanvas()) {
        CanvasService::LayOut(*root);
    }
    LayoutPass::Run(Owner()); // It may be inactive, or on no canvas.
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        auto* canvas = object->Get<Canvas>();
        // The climb goes on past the first canvas, so the topmost one wins.
        root = canvas != nullptr ? canvas : root;
    }
    return root;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    const Canvas* root = RootCanvas();
    const std::optional<Ray> ray = root != nullptr ? root->RayAt(screen) : std::nullopt;
    return ray ? PointOnPlane(*ray, ToSpaceOf(root->Owner())) : std::nullopt;
}

std::optional<Vec2> RectTransform::ScreenToFraction(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenToLocal(screen);
    const Rect rect = LocalRect();
    // The floor on the size keeps a flat rectangle from dividing by zero. The result is not
    // clamped: a point outside gives less than 0 or more than 1.
    return local ? std::optional((*local - rect.Min()) / glm::max(rect.Size(), 0.001F)) : std::nullopt;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Canvas* root = RootCanvas();
    return root != nullptr ? root->ToScreen(ToSpaceOf(root->Owner()) * Vec4(local, 0, 1)) : local;
}

Rect RectTransform::ScreenRect() const {
    return Enclose(LocalRect(), [this](Vec2 corner) { return LocalToScreen(corner); });
}

std::optional<Rect> RectTransform::VisibleScreenRect() {
    if (!Owner().IsActive() || RootCanvas() == nullptr) {
        return std::nullopt;
    }
    // Pending layouts could still change the rectangle, so they run before it is measured.
    UpdateLayout();
    Rect visible = ScreenRect().Intersection(Rect::FromMinMax({}, Screen::Size()));
    bool masksApply = true;
    for (const SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        const auto* canvas = object->Get<Canvas>();
        const auto* group = object->Get<CanvasGroup>();
        if ((canvas != nullptr && !canvas->IsEnabled()) ||
            (group != nullptr && group->IsEnabled() && group->Alpha() == 0)) {
            return std::nullopt;
        }
        // Its own mask does not cut it, only those above.
        if (const auto* mask = object->Get<Mask>();
            mask != nullptr && mask->IsEnabled() && masksApply && object != &Owner()) {
            const auto toScreen = [mask](Vec2 corner) { return mask->Rectangle().LocalToScreen(corner); };
            visible = visible.Intersection(Enclose(mask->Window(), toScreen));
        }
        // Follows the mask test, so a mask on the same object as a canvas that overrides sorting
        // still cuts, while those higher up no longer do. The checks for disabled canvases and
        // zero alpha go on to the top.
        masksApply = masksApply && (canvas == nullptr || !canvas->OverridesSorting());
    }
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

void RectTransform::DeclareFields(Base::Fields& fields) {
    // Takes in a movement of the object itself, so that the position written, or kept where a file
    // names none, is the current one.
    if (m_PlacedIn) {
        Place();
    }
    if (fields.IsReading()) {
        ReadFields(fields);
        return;
    }
    fields("anchorMin", m_AnchorMin);
    fields("anchorMax", m_AnchorMax);
    fields("pivot", m_Pivot);
    fields("position", m_Position);
    fields("size", m_SizeDelta);
}

/// A nested template's rectangle is read a second time, so what a file leaves out must keep its sense.
void RectTransform::ReadFields(Base::Fields& fields) {
    const bool byFractions = fields.Has("anchorMin") || fields.Has("anchorMax");
    const bool sized = fields.Has("size") || fields.Has("width") || fields.Has("height");
    const bool fillsParent = m_AnchorMin == Vec2(0) && m_AnchorMax == Vec2(1);

    std::optional<Anchor> anchor;
    // A size alone has no effect on a rectangle that fills its parent, so it becomes centred; an
    // anchor named in the file replaces this choice.
    if (sized && fillsParent && !byFractions) {
        anchor = Anchor::Center;
    }
    fields("anchor", anchor);
    std::optional<Edges> margin;
    if (anchor) {
        std::tie(m_AnchorMin, m_AnchorMax) = CornersOf(*anchor);
        // A named anchor also resets pivot, position and margin, so nothing is left from an
        // earlier read. The fields below can still override each of them.
        m_Pivot = (m_AnchorMin + m_AnchorMax) / 2.0F;
        m_Position = {};
        margin.emplace();
    }
    fields("anchorMin", m_AnchorMin);
    fields("anchorMax", m_AnchorMax);
    fields("pivot", m_Pivot);
    fields("position", m_Position);
    fields("margin", margin);

    // With explicit fractions, an old delta survives only on axes whose anchors meet; a stretched
    // axis starts from 0.
    Vec2 size = byFractions ? m_SizeDelta * Vec2(glm::equal(m_AnchorMin, m_AnchorMax)) : m_SizeDelta;
    fields("size", size);
    fields("width", size.x);
    fields("height", size.y);
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (m_AnchorMin[axis] == m_AnchorMax[axis] || (byFractions && !margin)) {
            m_SizeDelta[axis] = size[axis];
        } else if (margin) {
            // Margins of 10 and 20 in a parent 200 wide with pivot 0.5 give a delta of -30 and a
            // position of 10 - 15 = -5: the width is 170 and the low edge lies 10 inside. This
            // replaces any position read for the axis.
            m_SizeDelta[axis] = -margin->Sum()[axis];
            m_Position[axis] = margin->low[axis] + m_Pivot[axis] * m_SizeDelta[axis];
        }
    }
}

RectTransform* RectTransform::ParentTransform() const {
    const SceneObject* parent = Owner().Parent();
    return parent != nullptr ? parent->FindInParents<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent from -100 to 100, anchors 0.25
    // and 0.75 with pivot 0.5 give 0.
    return parent.Min() + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

/// Goes by the anchors, because the objects are not placed again until the next layout.
Mat4 RectTransform::ToSpaceOf(const SceneObject& ancestor) const {
    Mat4 matrix(1);
    // The ancestor must be this object or one above it, or the climb runs past the root. Its own
    // transform is left out.
    for (const SceneObject* object = &Owner(); object != &ancestor; object = object->Parent()) {
        Mat4 step = object->LocalToParent();
        if (const auto* rect = object->Get<RectTransform>()) {
            step[3] = Vec4(rect->AnchorPoint() + rect->AnchoredPosition(), step[3].z, 1);
        }
        matrix = step * matrix;
    }
    return matrix;
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    // An outside move is folded in before the field changes, because the derived position depends
    // on the anchors and pivot. Matching m_Placed to the object then stops Place from deriving it
    // again and overwriting a position just set through field.
    m_Position = AnchoredPosition();
    m_Placed = Owner().LocalPosition();
    if (field != value) {
        field = value;
        Owner().MarkChanged();
    }
    Place();
}

void RectTransform::Place() {
    // Must come before m_PlacedIn is renewed; otherwise the old local position under a new parent
    // would pass for a move.
    m_Position = AnchoredPosition();
    m_PlacedIn = ParentTransform();
    if (!m_PlacedIn) {
        return;
    }
    m_Placed = AnchorPoint() + m_Position;
    if (const Vec3 local = Owner().LocalPosition(); Vec2(local) != m_Placed) {
        Owner().SetLocalPosition({m_Placed, local.z});
    }
}

} // namespace Engine::UI
