/*
 * Scrolls content by moving its low edges inside the viewport. Input handlers turn pointer and
 * wheel movement into offsets, which grow to the right and downwards from the top left, and
 * SetOffset applies them. Once a frame OnLateFrame brings the layout up to date, then measures
 * drag speed, corrects for a resize or coasts, updates the scrollbars and reports movement. Range,
 * Offset and SetOffset share one set of conventions and must change together.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace Engine::UI {

namespace {

constexpr std::array kAxes{kAxisX, kAxisY};
constexpr float kFriction = 3;      ///< Of a fling; this and the next two are rates of decay, a second.
constexpr float kSpring = 14;       ///< Of an overshoot.
constexpr float kForgetting = 25;   ///< Of the older movements of a drag.
constexpr float kRestingSpeed = 10; ///< Units a second.
constexpr float kLongestPull = 120; ///< How far the content can be pulled past its end.

/// Offsets run down the content, normalized positions up.
float Flipped(Axis axis, float fraction) {
    return axis == kAxisX ? fraction : 1 - fraction;
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    // An axis whose content fits keeps this default, which also avoids dividing by a range of 0.
    Vec2 position(0, 1);
    for (const Axis axis : kAxes) {
        if (Range(axis) > 0) {
            position[axis] = Flipped(axis, Offset(axis) / Range(axis));
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!m_Content || !std::isfinite(position)) {
        return;
    }
    // Range must be current before a fraction is turned into an offset. Recording it as the last
    // range keeps OnLateFrame from taking this layout change for a resize and clamping a position
    // set beyond the ends.
    m_Content->UpdateLayout();
    m_LastRange[axis] = Range(axis);
    m_Velocity[axis] = 0;
    SetOffset(axis, Flipped(axis, position) * Range(axis));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = PointerOffset(event.position);
    // The first pointer keeps the content until it lets go; others are ignored meanwhile.
    if (pointer && !m_Dragger && event.button == MouseButton::Left) {
        m_Dragger = event.pointerId;
        // Keeping the difference lets the content follow the pointer without jumping to it when
        // the drag begins.
        m_Grip = Vec2(Offset(kAxisX), Offset(kAxisY)) - *pointer;
        m_Velocity = {};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = PointerOffset(event.position);
    if (!pointer || m_Dragger != event.pointerId) {
        return;
    }
    for (const Axis axis : kAxes) {
        if (Scrolls(axis)) {
            const float wanted = m_Grip[axis] + (*pointer)[axis];
            const float allowed = WithinRange(axis, wanted);
            const float pull = m_Elastic ? wanted - allowed : 0;
            // Past an end the pull meets growing resistance: 240 units of pull move the content
            // 240 * 120 / (240 + 240) = 60, and no pull reaches 120.
            SetOffset(axis, allowed + pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull));
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Dragger == event.pointerId) {
        m_Dragger.reset();
        m_Coasting = true;
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const Axis axis = m_Vertical ? kAxisY : kAxisX;
    if (m_Content && Scrolls(axis)) {
        // Vertical scrolling takes precedence when both are on. A view that scrolls only sideways
        // adds both wheel directions, so a plain wheel moves it too.
        const float notches = (m_Vertical ? 0 : event.scroll.x) - event.scroll.y;
        m_Velocity = {};
        SetOffset(axis, WithinRange(axis, Offset(axis) + notches * m_WheelStep));
    }
}

void ScrollView::DeclareFields(Base::Fields& fields) {
    fields("content", m_Content);
    fields("horizontal", m_Horizontal);
    fields("vertical", m_Vertical);
    fields("elastic", m_Elastic);
    fields("wheelStep", m_WheelStep);
    fields("horizontalScrollbar", m_HorizontalScrollbar);
    fields("verticalScrollbar", m_VerticalScrollbar);
}

void ScrollView::OnCreate() {
    Element::OnCreate();
    for (const Axis axis : kAxes) {
        if (Scrollbar* bar = ScrollbarOf(axis)) {
            // No loop arises from this: ShowScrollbar uses Show, which does not raise the bar's
            // signal.
            bar->ValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
        }
    }
}

void ScrollView::OnDisable() {
    Element::OnDisable();
    m_Dragger.reset();
    m_Velocity = {};
    m_Coasting = true; // Back from wherever it was pulled to, once it is shown again.
}

void ScrollView::OnLateFrame() {
    if (!m_Content) {
        return;
    }
    m_Content->UpdateLayout();
    const float seconds = Time::RealDelta();
    // The flag is taken down here and Coast raises it again while either axis still has movement
    // left.
    const bool coasting = std::exchange(m_Coasting, false);
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) {
            continue;
        }
        // The exchange returns last frame's range, so this is true once for each change of size.
        const bool resized = std::exchange(m_LastRange[axis], Range(axis)) != Range(axis);
        if (m_Dragger && seconds > 0) {
            const float speed = (Offset(axis) - m_LastOffset[axis]) / seconds;
            // Smooths the speed over recent frames independently of frame rate: at 0.02 s the old
            // value weighs exp(-0.5), about 0.61. A pause before release therefore lets the fling
            // die away.
            m_Velocity[axis] = Lerp(speed, m_Velocity[axis], std::exp(-kForgetting * seconds));
        } else if (resized) {
            SetOffset(axis, WithinRange(axis, Offset(axis)));
        } else if (coasting) {
            Coast(axis, seconds);
        }
        ShowScrollbar(axis);
    }
    // m_LastOffset is renewed only after the loop, which needs the previous one to measure speed.
    // Several movements within a frame raise one signal.
    if (const Vec2 offset(Offset(kAxisX), Offset(kAxisY)); offset != std::exchange(m_LastOffset, offset)) {
        ValueChanged.Raise(NormalizedPosition());
    }
}

float ScrollView::Range(Axis axis) const {
    const float range = m_Content ? m_Content->Size()[axis] - m_Content->ParentRect().Size()[axis] : 0;
    // Differences of up to half a unit count as fitting, so rounding does not make content scroll.
    return range > 0.5F ? range : 0;
}

float ScrollView::Offset(Axis axis) const {
    const Rect view = m_Content->ParentRect();
    // With a viewport top at 50 and content 300 high, a low edge of -250 gives -250 + 300 - 50 =
    // 0: the top shows. Raising the edge to -50 gives 200.
    return axis == kAxisX ? view.x - m_Content->LowEdge(axis)
                          : m_Content->LowEdge(axis) + m_Content->Size().y - view.Max().y;
}

void ScrollView::SetOffset(Axis axis, float offset) {
    const Rect view = m_Content->ParentRect();
    m_Content->SetLowEdge(axis, axis == kAxisX ? view.x - offset : view.Max().y + offset - m_Content->Size().y);
}

float ScrollView::WithinRange(Axis axis, float offset) const {
    return std::clamp(offset, 0.0F, Range(axis));
}

std::optional<Vec2> ScrollView::PointerOffset(Vec2 screen) const {
    // Measured in the view's own rectangle, not the content's, which moves during the drag and
    // would feed back into the result.
    const std::optional<Vec2> local = m_Content ? Rectangle().ScreenToLocal(screen) : std::nullopt;
    return local ? std::optional(*local * Vec2(-1, 1)) : std::nullopt;
}

void ScrollView::Coast(Axis axis, float seconds) {
    float& speed = m_Velocity[axis];
    const float offset = Offset(axis) + speed * seconds;
    const float allowed = WithinRange(axis, offset);
    // Beyond an end the excess shrinks by exp(-14 * seconds) and the speed decays faster than
    // inside. Without elasticity the excess is dropped at once.
    float overshoot = m_Elastic ? (offset - allowed) * std::exp(-kSpring * seconds) : 0;
    speed *= std::exp(-(offset == allowed ? kFriction : 2 * kSpring) * seconds);
    // Both must be small before it stops; a slow moment far beyond the end still has to spring
    // back.
    if (std::abs(speed) < kRestingSpeed && std::abs(overshoot) < 0.5F) {
        speed = overshoot = 0;
    } else {
        m_Coasting = true;
    }
    SetOffset(axis, allowed + overshoot);
}

void ScrollView::ShowScrollbar(Axis axis) {
    Scrollbar* bar = ScrollbarOf(axis);
    if (bar == nullptr) {
        return;
    }
    bar->Owner().SetActive(Range(axis) > 0);
    if (Range(axis) > 0) {
        // The handle's share is the visible part: content 300 long in a viewport of 100 gives 1 -
        // 200 / 300, a third.
        bar->Show(NormalizedPosition()[axis], 1 - Range(axis) / m_Content->Size()[axis]);
    }
}

Scrollbar* ScrollView::ScrollbarOf(Axis axis) const {
    return axis == kAxisX ? m_HorizontalScrollbar : m_VerticalScrollbar;
}

} // namespace Engine::UI
