#pragma once

#include "framework/presentation/common/InstanceObject.h"
#include "framework/presentation/entity/IEntity.h"

namespace ZellFramework {

class EntityGroup;

enum class EntityStatus : std::uint8_t {
    Unknown,
    WillInit,
    Inited,
    WillShow,
    Showed,
    WillHide,
    Hidden,
    WillRecycle,
    Recycled
};

/// One showing of an entity. Walks share it, so that it outlasts a hook that hides the entity. It knows the id and the
/// asset itself, because an entity that was put into another scene is destroyed with that scene.
struct EntityInfo {
    int id;
    std::string assetName;
    Base::Ref<IEntity> entity;
    Base::Ref<EntityGroup> group;
    Base::Ref<InstanceObject> instance;
    EntityStatus status = EntityStatus::WillInit;
    std::optional<int> parentId;
    std::vector<int> childIds;

    [[nodiscard]] bool IsLeaving() const { return status >= EntityStatus::WillHide; }
};

using EntityInfos = std::vector<std::shared_ptr<EntityInfo>>;

/// Those that have not been destroyed.
[[nodiscard]] std::vector<IEntity*> EntitiesOf(const EntityInfos& infos);

class EntityGroup final : public Base::Object, public IEntityGroup {
public:
    EntityGroup(std::string name, IEntityGroupHelper& helper, InstanceObject::Pool& instancePool)
        : m_Name(std::move(name)), m_EntityGroupHelper(&helper), m_InstancePool(&instancePool) {}

    [[nodiscard]] const std::string& Name() const override { return m_Name; }
    [[nodiscard]] IEntityGroupHelper* Helper() const override { return m_EntityGroupHelper; }
    [[nodiscard]] InstanceObject::Pool& InstancePool() const override { return *m_InstancePool; }
    [[nodiscard]] std::vector<IEntity*> GetAllEntities() const override { return EntitiesOf(m_Entities); }

    void AddEntity(const std::shared_ptr<EntityInfo>& info) { m_Entities.push_back(info); }
    void RemoveEntity(const std::shared_ptr<EntityInfo>& info) { std::erase(m_Entities, info); }
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    std::string m_Name;
    Base::Ref<IEntityGroupHelper> m_EntityGroupHelper;
    Base::Ref<InstanceObject::Pool> m_InstancePool;
    EntityInfos m_Entities;
    EntityInfos m_Ticked;
};

} // namespace ZellFramework
