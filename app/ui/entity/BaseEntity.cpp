/*
 * Puts an entity's data record onto its scene object: the base OnShow keeps the record, then names
 * and poses the object from it. Character runs that first and then sets its layer, even when the
 * record is null. BoothTemplate sorts out its children in OnCreate, without the record.
 */
#include "app/ui/entity/BaseEntity.h"

#include "app/shell/services/GameFacade.h"
#include "engine/render/Renderer.h"
#include "framework/presentation/host/entity/Entity.h"

namespace GM {

int BaseEntity::Id() const {
    return GetEntity() != nullptr ? GetEntity()->Id() : 0;
}

void BaseEntity::OnShow(const Base::UserData& userData) {
    EntityLogic::OnShow(userData);
    m_EntityData = userData.Share<BaseEntityData>();
    // Without a record the object keeps the name and pose it had.
    if (!m_EntityData) {
        ZellDebug::LogError("实体数据Entitydata为null");
        return;
    }
    Owner().SetName(Base::Format("[Entity {0}]", Id()));
    Owner().SetLocalPosition(m_EntityData->Position());
    Owner().SetLocalRotation(m_EntityData->Rotation());
    Owner().SetLocalScale(Engine::Vec3(1));
}

void BoothTemplate::OnCreate() {
    for (Engine::SceneObject* child : Owner().Children()) {
        if (child->Get<Engine::Renderer>() != nullptr) {
            child->SetLayerRecursively(Engine::Layers::Of("BoothShop"));
        }
        if (child->Name().starts_with("S_")) {
            child->SetActive(false);
        }
    }
}

void Character::OnShow(const Base::UserData& userData) {
    BaseEntity::OnShow(userData);
    Owner().SetLayer(Engine::Layers::Of("Character"));
}

} // namespace GM
