#pragma once

#include "base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace GM {

class UIVirtualTouchZone;

/// Something in a battle's scene that the visitor can tap.
struct HotspotInfo {
    Base::Ref<Engine::SceneObject> target;
    std::string title; ///< Finds its entry in the text "HotspotInfo".
    std::shared_ptr<Engine::Texture> pic;

    void DeclareFields(Base::Fields& fields);
};

/// Makes its object a hotspot: when it starts, the object gets a box collider and goes to the layer "RayEvent".
class CEventPoint final : public Engine::Component {
public:
    HotspotInfo m_HotSpotInfo;

private:
    void OnStart() override;
};

/// A battle scene's view points and hotspots. Its own object is the camera rig, with the virtual camera below it.
///
/// The rig stands turned 90 degrees to the left of a view point, and the camera 90 degrees back, so that the yaw of a
/// limited view can be kept within a range without passing through 0.
class BaseBattleController : public Engine::Component {
public:
    Base::Signal<const HotspotInfo&> ClickHotspotEvent;

    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    /// A tap, in screen pixels.
    virtual void OnRay(Engine::Vec2 /*pos*/) {}

    /// Shows only that view point's figures, and moves there at once. One whose name ends "_L" limits turning.
    /// A bad index hides all the figures and moves nothing. It calls back either way.
    virtual void ChangeCameraPosition(int index, const Base::Action& callback = {});
    [[nodiscard]] int ViewPointCount() const { return static_cast<int>(m_CameraPosList.size()); }

    void ShowFPS(bool isOn);

    void DeclareFields(Base::Fields& fields) override;

protected:
    Base::Ref<Engine::Camera> m_MainCamera;
    std::vector<HotspotInfo> m_HotspotInfos;

private:
    // These three go by the same index; the last two may be shorter.
    std::vector<Base::Ref<Engine::SceneObject>> m_CameraPosList;
    std::vector<Base::Ref<Engine::Camera>> m_CameraInfoList; ///< For their lens and local rotation; they draw nothing.
    std::vector<Base::Ref<Engine::SceneObject>> m_CameraPosPeopleList;

    Base::Ref<Engine::SceneObject> m_CameraTarget;
    Base::Ref<UIVirtualTouchZone> m_TouchManager;
};

/// What all five battles do: start at the first view point, and report the hotspot under a tap.
class HotspotBattleController : public BaseBattleController {
public:
    void Init() override;
    void OnRay(Engine::Vec2 pos) override;
};

class GuangHuaPuBattleController final : public HotspotBattleController {};
class JiaoshanpuBattleController final : public HotspotBattleController {};
class XiangRiverBattleController final : public HotspotBattleController {};
class XiangZhanBattleController final : public HotspotBattleController {};
class XinXuBattleController final : public HotspotBattleController {};

} // namespace GM
