/*
 * Builds every look-up on GetAllEntities, so an implementer supplies just that list and its order
 * decides which match comes first. Each look-up scans a fresh list, so its cost grows with the
 * number of entities. The group's setters check the instance and pass it on to the pool.
 */
#include "framework/presentation/entity/IEntity.h"

#include "framework/core/objectpool/ObjectPool.h"

namespace ZellFramework {

IEntity* IEntitySet::GetEntity(int entityId) const {
    const std::vector<IEntity*> entities = GetAllEntities();
    const auto found = std::ranges::find(entities, entityId, &IEntity::Id);
    return found != entities.end() ? *found : nullptr;
}

IEntity* IEntitySet::GetEntity(std::string_view entityAssetName) const {
    // An empty name throws in GetEntities, so this look-up and HasEntity by name throw too instead
    // of reporting no match.
    const std::vector<IEntity*> entities = GetEntities(entityAssetName);
    return entities.empty() ? nullptr : entities.front();
}

std::vector<IEntity*> IEntitySet::GetEntities(std::string_view entityAssetName) const {
    Require(!entityAssetName.empty(), "传参实体资源名称为空");
    std::vector<IEntity*> entities = GetAllEntities();
    std::erase_if(entities, [&](const IEntity* entity) { return entity->EntityAssetName() != entityAssetName; });
    return entities;
}

void IEntityGroup::SetEntityInstanceLocked(const Base::UserData& entityInstance, bool locked) {
    Require(entityInstance, "传参实体的实例为null");
    InstancePool().SetLocked(entityInstance, locked);
}

void IEntityGroup::SetEntityInstancePriority(const Base::UserData& entityInstance, int priority) {
    Require(entityInstance, "传参实体的实例为null");
    InstancePool().SetPriority(entityInstance, priority);
}

} // namespace ZellFramework
