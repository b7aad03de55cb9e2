/*
 * Tells a tap from a drag on one rectangle, and turns the camera or passes the tap to the
 * controller. OnPointerDown stores the angles, place and time that OnDrag and OnPointerUp measure
 * against, so it has to come first. The second class here steps the same controller through view
 * points from a button.
 */
#include "app/battle/scene/UIVirtualTouchZone.h"

#include "app/battle/scene/BaseBattleController.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace GM {
namespace {

using namespace Engine;

constexpr float kPitchPerPixel = 0.05F;
constexpr float kYawPerPixel = 0.1F;
constexpr double kLongestTap = 0.2; ///< Seconds.
constexpr float kFurthestTap = 10;  ///< In the zone's own units.

} // namespace

void UIVirtualTouchZone::DeclareFields(Base::Fields& fields) {
    fields("containerRect", m_ContainerRect);
    fields("handleRect", m_HandleRect);
    fields("m_Controller", m_Controller);
    fields("m_CameraTarget", m_CameraTarget);
    fields("m_fLimitRL", m_LimitRL);
    fields("m_fLimitUD", m_LimitUD);
}

Vec2 UIVirtualTouchZone::ToLocal(Vec2 screen) const {
    const UI::RectTransform* zone = m_ContainerRect ? m_ContainerRect.Get() : Owner().Require<UI::RectTransform>();
    // A point that can't be mapped into the zone becomes its origin.
    return zone->ScreenToLocal(screen).value_or(Vec2(0));
}

void UIVirtualTouchZone::ShowHandle(std::optional<Vec2> at) {
    if (m_HandleRect) {
        m_HandleRect->Owner().SetActive(at.has_value());
        m_HandleRect->SetAnchoredPosition(at.value_or(Vec2(0)));
    }
}

void UIVirtualTouchZone::OnPointerDown(const UI::PointerEvent& event) {
    m_StartRot = m_CameraTarget->LocalEuler();
    m_PressPoint = m_PrePress = event.position;
    m_PressTime = Time::RealNow();
    ShowHandle(ToLocal(event.position));
}

void UIVirtualTouchZone::OnDrag(const UI::PointerEvent& event) {
    if (event.clickCount > 1) {
        return;
    }
    const Vec2 sincePress = event.position - m_PressPoint;
    // Measured from the press, not from the last event: 100 pixels to the right add 10 degrees of
    // yaw, and 100 in positive y take 5 off the pitch.
    Vec3 angles = m_StartRot + Vec3(-sincePress.y * kPitchPerPixel, sincePress.x * kYawPerPixel, 0);
    if (isLockRotAngle) {
        const auto limit = [](float angle, float reach) {
            // std::clamp needs its lower bound not above the upper one; taking the absolute value
            // holds that for a negative limit from the scene data too.
            return std::clamp(angle, -std::abs(reach), std::abs(reach));
        };
        // The yaw goes on from where it is, so that it leaves a limit as soon as the finger turns back.
        const float yaw = m_CameraTarget->LocalEuler().y + (event.position.x - m_PrePress.x) * kYawPerPixel;
        // The angle is made signed first. Unsigned, a pitch of 350 would be held at the upper
        // limit, though it means -10.
        angles.x = limit(SignedAngle(angles.x), m_LimitUD);
        // The middle is 90 because the controller turns the camera that far back from its rig.
        // With a limit of 40 the yaw stays between 50 and 130.
        angles.y = 90 + limit(yaw - 90, m_LimitRL);
    } else {
        // Past straight up or down the picture would turn over, and stay so.
        angles.x = std::clamp(SignedAngle(angles.x), -89.0F, 89.0F);
    }
    m_CameraTarget->SetLocalEuler(angles);
    m_PrePress = event.position;
}

void UIVirtualTouchZone::OnPointerUp(const UI::PointerEvent& event) {
    // Both ends are taken into the zone's units before measuring, so the allowed distance does not
    // depend on the screen's pixel density.
    const bool isTap = Time::RealNow() - m_PressTime < kLongestTap &&
                       glm::distance(ToLocal(m_PressPoint), ToLocal(event.position)) < kFurthestTap;
    if (isTap && m_Controller) {
        m_Controller->OnRay(event.position);
    }
    touchZoneOutputEvent.Raise(Vec2(0));
    ShowHandle(std::nullopt);
}

void UICanvasControllerInput::DeclareFields(Base::Fields& fields) {
    fields("m_Controller", m_Controller);
}

void UICanvasControllerInput::VirtualJumpInput(bool pressed) {
    if (pressed) {
        // Runs 1, 2, 0 and round again; the first press leaves view point 0, where a hotspot
        // battle starts. A release only clears the jump flag.
        m_Index = (m_Index + 1) % 3;
        if (m_Controller) {
            m_Controller->ChangeCameraPosition(m_Index);
        }
    }
    m_State.jump = pressed;
}

} // namespace GM
