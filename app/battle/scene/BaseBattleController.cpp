/*
 * Moves the camera rig between a battle's view points and turns taps into hotspot events. Init
 * puts a CEventPoint with its data on each hotspot's target, and that component, when it starts,
 * makes the target visible to the ray that OnRay casts. ChangeCameraPosition also tells the touch
 * zone whether the new view is limited, so the two classes work as a pair.
 */
#include "app/battle/scene/BaseBattleController.h"

#include "app/battle/FPSDisplay.h"
#include "app/battle/scene/UIVirtualTouchZone.h"
#include "app/ui/scene/LookAtTartgetTool.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kHotspotLayer = "RayEvent";

// The yaw multiplies from the left, so it turns the finished rotation about the up axis and leaves
// its pitch as it was.
Quat Yawed(const Quat& rotation, float degrees) {
    return AngleAxis(degrees, kUp) * rotation;
}

template <class T>
T* ItemOrNull(const std::vector<Base::Ref<T>>& list, int index) {
    // Gives null for an index past the end and for an empty entry alike, which lets the caller
    // treat a shorter list and a gap in one way.
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

} // namespace

void HotspotInfo::DeclareFields(Base::Fields& fields) {
    fields("target", target);
    fields("title", title);
    fields("pic", pic);
}

void CEventPoint::OnStart() {
    Owner().GetOrAdd<BoxCollider>();
    Owner().SetLayer(Layers::Of(kHotspotLayer));
}

void BaseBattleController::DeclareFields(Base::Fields& fields) {
    fields("m_CameraPosList", m_CameraPosList);
    fields("m_CameraInfoList", m_CameraInfoList);
    fields("m_CameraPosPeopleList", m_CameraPosPeopleList);
    fields("m_CameraTarget", m_CameraTarget);
    fields("m_MainCamera", m_MainCamera);
    fields("TouchManager", m_TouchManager);
    fields("hotspotInfos", m_HotspotInfos);
}

void BaseBattleController::ChangeCameraPosition(int index, const Base::Action& callback) {
    for (SceneObject* figures : m_CameraPosPeopleList) {
        if (figures != nullptr) {
            figures->SetActive(false);
        }
    }
    if (const SceneObject* point = ItemOrNull(m_CameraPosList, index)) {
        Owner().SetPosition(point->Position());
        // For a level view point with yaw 30 the rig gets -60. A reference camera with local yaw 0
        // gives the camera 90 below it, and -60 + 90 is 30 again.
        Owner().SetRotation(Yawed(point->Rotation(), -90));
        if (SceneObject* figures = ItemOrNull(m_CameraPosPeopleList, index)) {
            figures->SetActive(true);
        }
        if (const Camera* reference = ItemOrNull(m_CameraInfoList, index)) {
            m_CameraTarget->Require<VirtualCamera>()->SetFieldOfView(reference->FieldOfView());
            m_CameraTarget->SetLocalRotation(Yawed(reference->Owner().LocalRotation(), 90));
        }
        if (m_TouchManager) {
            // Set anew at each view point, so moving on to one without the mark frees the view
            // again.
            m_TouchManager->isLockRotAngle = point->Name() == "L" || point->Name().ends_with("_L");
        }
    }
    callback();
}

void BaseBattleController::ShowFPS(bool isOn) {
    FPSDisplay::Show(Owner(), isOn);
}

void HotspotBattleController::Init() {
    for (const HotspotInfo& hotspot : m_HotspotInfos) {
        if (hotspot.target) {
            // GetOrAdd keeps a repeated Init from adding a second component; the data is just
            // written over.
            hotspot.target->GetOrAdd<CEventPoint>()->m_HotSpotInfo = hotspot;
            // Left alone, a marker faces the first camera that there is, which is the launcher's.
            for (LookAtTartgetTool* marker : hotspot.target->FindAllInChildren<LookAtTartgetTool>()) {
                marker->SetTarget(&m_MainCamera->Owner());
            }
        }
    }
    ChangeCameraPosition(0);
}

void HotspotBattleController::OnRay(Vec2 pos) {
    // The mask holds the hotspot layer alone, so scenery on other layers does not stop the ray.
    // Nothing farther than 1000 units is hit.
    const auto hit = IsEnabled()
                         ? Physics::Raycast(m_MainCamera->ScreenToRay(pos), 1000, LayerMask::Of({kHotspotLayer}))
                         : std::nullopt;
    if (!hit) {
        return;
    }
    const SceneObject& struck = hit->collider->Owner();
    Log::Info("hitInfo:" + struck.Name());
    if (const auto* point = struck.Get<CEventPoint>()) {
        ClickHotspotEvent.Raise(point->m_HotSpotInfo);
    }
}

} // namespace GM
