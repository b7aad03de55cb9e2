/*
 * Keeps the shown entities, their groups and the loads still running for them. A show request
 * either reuses an idle instance or waits in the LoadingManager base for its asset, and both
 * routes meet in InternalShowEntity, whose hooks may already hide the entity again. Hiding moves
 * an entity towards the recycle queue, where it waits for the next tick. The object pool manager,
 * resource manager and entity helper are supplied through setters, and belong in place before
 * entities are shown.
 */
#pragma once

#include "framework/presentation/common/GroupTable.h"
#include "framework/presentation/common/LoadingManager.h"
#include "framework/presentation/entity/EntityGroup.h"
#include "framework/presentation/entity/IEntityManager.h"

#include <deque>

namespace ZellFramework {

// Carries the arguments of ShowEntity across the load to the load callbacks. The name and user
// data are members in their own right, because ShowEntity receives them by reference and returns
// before a load has finished.
struct ShowEntityRequest {
    int id;
    std::string assetName;
    Base::Ref<EntityGroup> group;
    Base::UserData userData;
};

// An id in use is either loading, which the base tracks, or shown, which m_EntityInfos tracks.
// Showing id 7 while 7 is in either state throws.
class EntityManager final : public LoadingManager<ShowEntityRequest>, public IEntityManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override;
    void SetResourceManager(IResourceAccess* resourceManager) override;
    void SetEntityHelper(IEntityHelper* entityHelper) override;

    bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                        float instanceExpireTime, int instancePriority, IEntityGroupHelper* helper) override;
    // Narrows the interface's return type to the concrete group, so code holding an EntityManager
    // needs no cast.
    [[nodiscard]] EntityGroup* GetEntityGroup(std::string_view name) const override;
    [[nodiscard]] std::vector<IEntityGroup*> GetAllEntityGroups() const override {
        return m_EntityGroups.All<IEntityGroup>();
    }

    // Builds a new vector for each call, so a caller may show or hide entities while walking the
    // result without disturbing the iteration.
    [[nodiscard]] std::vector<IEntity*> GetAllEntities() const override { return EntitiesOf(m_EntityInfos); }
    [[nodiscard]] std::vector<int> GetAllLoadingEntityIds() const override { return LoadingIds(); }
    [[nodiscard]] bool IsLoadingEntity(int entityId) const override { return IsLoading(entityId); }

    void ShowEntity(int entityId, const std::string& entityAssetName, std::string_view entityGroupName, int priority,
                    const Base::UserData& userData) override;
    void HideEntity(int entityId, const Base::UserData& userData) override;
    void HideEntity(const IEntity* entity, const Base::UserData& userData) override;
    void HideAllLoadedEntities(const Base::UserData& userData) override;
    void HideAllLoadingEntities() override { CancelAllLoads(); }

    [[nodiscard]] IEntity* GetParentEntity(int childEntityId) const override;
    [[nodiscard]] int GetChildEntityCount(int parentEntityId) const override;
    [[nodiscard]] IEntity* GetChildEntity(int parentEntityId) const override;
    [[nodiscard]] std::vector<IEntity*> GetChildEntities(int parentEntityId) const override;
    // The parent may not be at or below the child. With 2 attached to 1, attaching 1 to 2 throws:
    // otherwise each would be the other's ancestor, and hiding children first would have no end.
    void AttachEntity(int childEntityId, int parentEntityId, const Base::UserData& userData) override;
    void DetachEntity(int childEntityId, const Base::UserData& userData) override;
    void DetachChildEntities(int parentEntityId, const Base::UserData& userData) override;

private:
    using InfoPtr = std::shared_ptr<EntityInfo>;

    void OnLoaded(const ShowEntityRequest& request, const Base::UserData& asset, float duration) override;
    // No instance has been made for a discarded asset, so only the asset is released. The helper
    // is used without a check and must be set before any load starts.
    void OnDiscarded(const Base::UserData& asset) override { m_EntityHelper->ReleaseEntity(asset, nullptr); }
    void OnLoadFailed(const ShowEntityRequest& request, LoadResourceStatus status,
                      const std::string& errorMessage) override;
    void OnLoadProgress(const ShowEntityRequest& request, float progress) override;
    void OnDependencyLoaded(const ShowEntityRequest& request, const std::string& dependency, int loadedCount,
                            int totalCount) override;

    // The result shares ownership, so a caller that holds it can still use the info after a hook
    // has hidden the entity.
    [[nodiscard]] InfoPtr Find(int entityId) const;
    /// Throws the text, a format for the id, when it is not shown.
    [[nodiscard]] InfoPtr Get(int entityId, std::string_view textIfNone) const;
    [[nodiscard]] std::vector<IEntity*> ChildrenOf(int parentEntityId, std::string_view textIfNone) const;

    /// With an idle instance, or else with a new one made from the asset.
    void InternalShowEntity(const ShowEntityRequest& request, Base::Ref<InstanceObject> instance,
                            const Base::UserData& asset, float duration);
    /// False when one of the hooks hid the entity.
    bool RunShowHooks(const InfoPtr& info, bool isNewInstance, const Base::UserData& userData);
    void InternalHideEntity(const InfoPtr& info, const Base::UserData& userData);
    /// Hides its children and detaches it from its parent.
    void BeginLeaving(EntityInfo& info, const Base::UserData& userData);
    void Unlist(const InfoPtr& info);
    void RequireAttachable(int childEntityId, int parentEntityId) const;

    EntityInfos m_EntityInfos;
    GroupTable<EntityGroup> m_EntityGroups;
    // Hidden entities awaiting OnRecycle at the next tick. Because of the wait, a hook that hides
    // its own entity can return before that entity is recycled.
    std::deque<InfoPtr> m_RecycleQueue;
    Base::Ref<IObjectPoolManager> m_ObjectPoolManager;
    Base::Ref<IEntityHelper> m_EntityHelper;
};

} // namespace ZellFramework
