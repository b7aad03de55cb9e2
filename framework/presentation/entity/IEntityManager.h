#pragma once

#include "framework/presentation/entity/EntityEvents.h"

namespace ZellFramework {

class IObjectPoolManager;
class IResourceAccess;

/// Shows entities in groups under ids that the caller chooses, from an idle instance or by loading their asset;
/// attaches them to each other; and recycles them a tick after they are hidden. An id that is not shown throws unless
/// it says otherwise. Main thread only.
class IEntityManager : public IEntitySet, public EntityEvents {
public:
    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetResourceManager(IResourceAccess* resourceManager) = 0;
    virtual void SetEntityHelper(IEntityHelper* entityHelper) = 0;

    /// False when there is a group of that name already. Times are real seconds.
    virtual bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                                float instanceExpireTime, int instancePriority, IEntityGroupHelper* helper) = 0;
    [[nodiscard]] int EntityGroupCount() const { return static_cast<int>(GetAllEntityGroups().size()); }
    [[nodiscard]] bool HasEntityGroup(std::string_view name) const { return GetEntityGroup(name) != nullptr; }
    /// Null for an unknown name.
    [[nodiscard]] virtual IEntityGroup* GetEntityGroup(std::string_view name) const = 0;
    [[nodiscard]] virtual std::vector<IEntityGroup*> GetAllEntityGroups() const = 0;

    [[nodiscard]] std::vector<IEntity*> GetAllLoadedEntities() const { return GetAllEntities(); }
    [[nodiscard]] virtual std::vector<int> GetAllLoadingEntityIds() const = 0;
    [[nodiscard]] virtual bool IsLoadingEntity(int entityId) const = 0;
    [[nodiscard]] bool IsValidEntity(const IEntity* entity) const {
        return entity != nullptr && HasEntity(entity->Id());
    }

    /// Empty names, an unknown group and an id in use throw; later failures are events. An idle instance shows inside
    /// the call. `priority` is that of the load.
    virtual void ShowEntity(int entityId, const std::string& entityAssetName, std::string_view entityGroupName,
                            int priority, const Base::UserData& userData) = 0;

    /// Hides its children first. Hiding one that is still loading raises nothing; hiding one that is being hidden, or
    /// anything after a shutdown, does nothing.
    virtual void HideEntity(int entityId, const Base::UserData& userData) = 0;
    virtual void HideEntity(const IEntity* entity, const Base::UserData& userData) = 0;
    virtual void HideAllLoadedEntities(const Base::UserData& userData) = 0;
    virtual void HideAllLoadingEntities() = 0;

    /// Null when it has none.
    [[nodiscard]] virtual IEntity* GetParentEntity(int childEntityId) const = 0;
    [[nodiscard]] virtual int GetChildEntityCount(int parentEntityId) const = 0;
    /// The first; null when it has none.
    [[nodiscard]] virtual IEntity* GetChildEntity(int parentEntityId) const = 0;
    /// In the order of attaching.
    [[nodiscard]] virtual std::vector<IEntity*> GetChildEntities(int parentEntityId) const = 0;

    /// Detaches the child from any other parent first. Throws for a parent at or below the child.
    virtual void AttachEntity(int childEntityId, int parentEntityId, const Base::UserData& userData) = 0;
    virtual void DetachEntity(int childEntityId, const Base::UserData& userData) = 0;
    virtual void DetachChildEntities(int parentEntityId, const Base::UserData& userData) = 0;
};

} // namespace ZellFramework
