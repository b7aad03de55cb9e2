/*
 * Builds a drum preview out of separate entities in two stages. The holder asks for its body and
 * waits for the matching success event before it asks for the ears and figures. A part attaches
 * itself to the holder from its own OnShow, through JoinHolder, and takes its final pose in
 * OnAttachTo. The holder's data is shared by these steps and tells its own body's events from
 * those of other entities.
 */
#include "app/drum/model/DrumDemo.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/entity/DrumDemoData.h"
#include "app/ui/entity/EntityExtension.h"
#include "base/Format.h"
#include "framework/host/EventComp.h"
#include "framework/presentation/host/entity/EntityComp.h"

namespace GM {

using namespace Engine;
using namespace ZellStage::Runtime;

void DrumDemo::OnShow(const Base::UserData& userData) {
    BaseEntity::OnShow(userData);
    m_DrumDemoData = userData.Share<DrumDemoData>();
    if (!m_DrumDemoData) {
        ZellDebug::LogError("铜鼓Demo数据类为空。");
        return;
    }
    // Registered before the body is requested, so that an event raised during the request is not
    // missed.
    GameFacade::Event()->Register(MsgEvent::Entity::ShowEntitySuccess, this, &DrumDemo::OnShowEntitySuccess);
    GameFacade::Event()->Register(MsgEvent::Entity::ShowEntityFailure, this, &DrumDemo::OnShowEntityFailure);
    SetName(Base::Format("DrumDemo ({0})", Id()));
    EntityExtension::ShowEntity<DrumDemoBody>(m_DrumDemoData->GetBodyData());
}

void DrumDemo::OnHide(bool isShutdown, const Base::UserData& userData) {
    StopListening();
    BaseEntity::OnHide(isShutdown, userData);
}

void DrumDemo::StopListening() {
    // The event service can already be gone when the holder is hidden.
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
}

void DrumDemo::OnShowEntitySuccess(Base::Object*, const ShowEntitySuccessEventArgs& e) {
    // Show events arrive for other entities as well; the user data picks out the body that this
    // holder asked for.
    if (e.UserData != m_DrumDemoData->GetBodyData()) {
        return;
    }
    // Listening ends before the ears and figures are requested, since their own show events are of
    // no concern here.
    StopListening();
    for (const auto& ear : m_DrumDemoData->GetAllDrumDemoEarDatas()) {
        EntityExtension::ShowEntity<DrumDemoEar>(ear);
    }
    for (const auto& figure : m_DrumDemoData->GetAllDrumDemoDecorateDatas()) {
        EntityExtension::ShowEntity<DrumDemoDecorate>(figure);
    }
}

void DrumDemo::OnShowEntityFailure(Base::Object*, const ShowEntityFailureEventArgs& e) {
    // Covers the body alone: without it no ears or figures are requested, and the holder stays
    // empty.
    if (e.UserData == m_DrumDemoData->GetBodyData()) {
        StopListening();
        ZellDebug::LogError("生成铜鼓预设主体失败,原因 '{0}'", e.ErrorMessage);
    }
}

void DrumDemoPart::JoinHolder(const AccessoryObjectData& data, const std::string& attachPoint) {
    EntityComp& entities = *GameFacade::Entity();
    // Loading takes time, so the owner is looked up now by its id instead of being assumed to
    // exist.
    if (entities.HasEntity(data.OwnerId())) {
        entities.AttachEntity(GetEntity(), data.OwnerId(), attachPoint);
    } else {
        entities.HideEntity(GetEntity());
    }
}

void DrumDemoPart::OnAttachTo(EntityLogic* parentEntity, SceneObject* parentTransform, const Base::UserData& userData) {
    BaseEntity::OnAttachTo(parentEntity, parentTransform, userData);
    SetName(GetType().Name() + " of " + parentEntity->Name());
    // Puts the part exactly on its attach point. The derived classes call this first and then set
    // only the rotation.
    Owner().SetLocalPosition(Vec3(0));
}

void DrumDemoBody::OnShow(const Base::UserData& userData) {
    DrumDemoPart::OnShow(userData);
    if (const auto* data = userData.As<DrumDemoBodyData>()) {
        JoinHolder(*data, "Body Point");
    } else {
        ZellDebug::LogError("铜鼓Demo主体的数据类为空。");
    }
}

void DrumDemoDecorate::OnShow(const Base::UserData& userData) {
    DrumDemoPart::OnShow(userData);
    if (const auto* data = userData.As<DrumDemoDecorateData>()) {
        // The point's number completes the path below the holder: PointID 3 gives "Decorate
        // Point/3".
        JoinHolder(*data, "Decorate Point/" + std::to_string(data->PointID()));
    } else {
        ZellDebug::LogError("铜鼓Demo立体装饰物的数据类为空。");
    }
}

void DrumDemoDecorate::OnAttachTo(EntityLogic* parentEntity, SceneObject* parentTransform,
                                  const Base::UserData& userData) {
    DrumDemoPart::OnAttachTo(parentEntity, parentTransform, userData);
    const Vec3 axis = parentEntity->Owner().Position();
    // Aims at the holder's vertical axis at the figure's own height, so the figure turns without
    // tilting. With the holder at the origin and the figure at (0.3, 1, 0), the target is (0, 1,
    // 0).
    Owner().LookAt({axis.x, Owner().Position().y, axis.z});
}

void DrumDemoEar::OnShow(const Base::UserData& userData) {
    DrumDemoPart::OnShow(userData);
    if (const auto* data = userData.As<DrumDemoEarData>()) {
        JoinHolder(*data, "Ear Point/" + std::to_string(data->PointID()));
    } else {
        ZellDebug::LogError("铜鼓Demo实心耳的数据类为空。");
    }
}

void DrumDemoEar::OnAttachTo(EntityLogic* parentEntity, SceneObject* parentTransform, const Base::UserData& userData) {
    DrumDemoPart::OnAttachTo(parentEntity, parentTransform, userData);
    // An ear takes over its attach point's rotation, so the points themselves decide which way the
    // ears face.
    Owner().SetLocalRotation(kNoRotation);
}

} // namespace GM
