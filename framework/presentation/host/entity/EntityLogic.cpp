/*
 * Gives entity logic its default handling of attachment: OnInit notes the object's parent,
 * attaching moves the object under another, and detaching returns it to the noted one.
 */
#include "framework/presentation/host/entity/EntityLogic.h"

#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/entity/Entity.h"

namespace ZellStage::Runtime {

void EntityLogic::OnInit(const Base::UserData& userData) {
    InstanceLogic::OnInit(userData);
    m_Entity = Owner().Get<Entity>();
    // Must run while the object is under its group's helper, where CreateEntity puts it, since
    // OnDetachFrom goes back here.
    m_OriginalTransform = Owner().Parent();
}

void EntityLogic::OnAttachTo(EntityLogic*, Engine::SceneObject* parentTransform, const Base::UserData&) {
    Owner().SetParent(parentTransform);
}

void EntityLogic::OnDetachFrom(EntityLogic*, const Base::UserData&) {
    Owner().SetParent(m_OriginalTransform);
}

void EntityLogic::WarnUnavailable() const {
    ZellDebug::LogWarning("实体Entity '{0}' 不可用.", Name());
}

} // namespace ZellStage::Runtime
