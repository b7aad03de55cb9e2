#include "framework/presentation/entity/EntityManager.h"

#include "framework/core/ZellLog.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/presentation/common/ReportFailure.h"

namespace ZellFramework {
namespace {

EntityEvents::Show Describe(const ShowEntityRequest& request) {
    return {request.id, request.assetName, request.group->Name(), request.userData};
}

} // namespace

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
    while (!m_RecycleQueue.empty()) {
        const InfoPtr info = std::move(m_RecycleQueue.front());
        m_RecycleQueue.pop_front();
        info->status = EntityStatus::WillRecycle;
        if (info->entity) {
            info->entity->OnRecycle();
        }
        info->status = EntityStatus::Recycled;
        info->group->InstancePool().Unspawn(info->instance);
    }
    m_EntityGroups.ForEach([&](EntityGroup& group) { group.Update(elapseSeconds, realElapseSeconds); });
}

void EntityManager::Shutdown() {
    BeginShutdown();
    HideAllLoadedEntities(nullptr);
    m_EntityGroups.Clear();
    m_RecycleQueue.clear();
}

void EntityManager::SetObjectPoolManager(IObjectPoolManager* objectPoolManager) {
    Require(objectPoolManager, "传参引用池管理器ObjectPoolManager为null");
    m_ObjectPoolManager = objectPoolManager;
}

void EntityManager::SetResourceManager(IResourceAccess* resourceManager) {
    Require(resourceManager, "传参资源管理器ResourceManager为null");
    m_ResourceManager = resourceManager;
}

void EntityManager::SetEntityHelper(IEntityHelper* entityHelper) {
    Require(entityHelper, "传参实体辅助器为null");
    m_EntityHelper = entityHelper;
}

bool EntityManager::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                                   float instanceExpireTime, int instancePriority, IEntityGroupHelper* helper) {
    const bool exists = HasEntityGroup(name);
    Require(helper, "传参实体分组辅助器Entitygrouphelper为null");
    Require(m_ObjectPoolManager, "未设置引用池管理器");
    if (!exists) {
        const ObjectPoolSettings settings{Base::Format("Entity Instance Pool ({0})", name), instanceAutoReleaseInterval,
                                          instanceCapacity, instanceExpireTime, instancePriority};
        m_EntityGroups.Add(name, *helper, *m_ObjectPoolManager->CreateSingleSpawnObjectPool<InstanceObject>(settings));
    }
    return !exists;
}

EntityGroup* EntityManager::GetEntityGroup(std::string_view name) const {
    Require(!name.empty(), "传参实体分组的名字为空");
    return m_EntityGroups.Find(name);
}

EntityManager::InfoPtr EntityManager::Find(int entityId) const {
    const auto found = std::ranges::find(m_EntityInfos, entityId, &EntityInfo::id);
    return found != m_EntityInfos.end() ? *found : nullptr;
}

EntityManager::InfoPtr EntityManager::Get(int entityId, std::string_view textIfNone) const {
    InfoPtr info = Find(entityId);
    Require(info, textIfNone, entityId);
    return info;
}

// ---- Showing ----

void EntityManager::ShowEntity(int entityId, const std::string& entityAssetName, std::string_view entityGroupName,
                               int priority, const Base::UserData& userData) {
    Require(m_ResourceManager, "未设置资源管理器");
    Require(m_EntityHelper, "未设置实体辅助器");
    Require(!entityAssetName.empty(), "传参实体资源名称为空");
    EntityGroup* group = GetEntityGroup(entityGroupName);
    Require(!Find(entityId), "实体 id '{0}' 已存在.", entityId);
    Require(!IsLoading(entityId), "实体 '{0}' 正在加载中.", entityId);
    Require(group, "实体分组 '{0}' 不存在.", entityGroupName);

    const ShowEntityRequest request{entityId, entityAssetName, group, userData};
    if (InstanceObject* idle = group->InstancePool().Spawn(entityAssetName)) {
        InternalShowEntity(request, idle, nullptr, 0);
    } else {
        BeginLoad(request, priority);
    }
}

void EntityManager::InternalShowEntity(const ShowEntityRequest& request, Base::Ref<InstanceObject> instance,
                                       const Base::UserData& asset, float duration) {
    InstanceObject::Pool& pool = request.group->InstancePool();
    InfoPtr info;
    try {
        const bool isNewInstance = !instance;
        if (isNewInstance) {
            IEntityHelper* helper = m_EntityHelper;
            instance =
                &InstanceObject::Create(pool, request.assetName, asset, {helper, &IEntityHelper::InstantiateEntity},
                                        {helper, &IEntityHelper::ReleaseEntity});
        }
        IEntity* entity = m_EntityHelper->CreateEntity(instance->Target(), *request.group, request.userData);
        Require(entity, "实体辅助器EntityHelper无法创建实体");
        info = std::make_shared<EntityInfo>(request.id, request.assetName, entity, request.group, instance);
        m_EntityInfos.push_back(info);
        if (!RunShowHooks(info, isNewInstance, request.userData)) {
            return;
        }
    } catch (const std::exception& error) {
        // One that a hook hid is on its way to the pool already.
        if (!info || !info->IsLeaving()) {
            if (info) {
                BeginLeaving(*info, nullptr);
                Unlist(info);
            }
            InstanceObject::Discard(pool, instance);
        }
        ReportFailure(ShowEntityFailure, {Describe(request), error.what()});
        return;
    }
    ShowEntitySuccess.Raise({info->entity, duration, request.userData});
}

bool EntityManager::RunShowHooks(const InfoPtr& info, bool isNewInstance, const Base::UserData& userData) {
    info->entity->OnInit(info->id, info->assetName, info->group, isNewInstance, userData);
    if (info->IsLeaving()) {
        return false;
    }
    info->group->AddEntity(info);
    info->status = EntityStatus::WillShow;
    info->entity->OnShow(userData);
    if (info->IsLeaving()) {
        return false;
    }
    info->status = EntityStatus::Showed;
    return true;
}

void EntityManager::OnLoaded(const ShowEntityRequest& request, const Base::UserData& asset, float duration) {
    InternalShowEntity(request, nullptr, asset, duration);
}

void EntityManager::OnLoadFailed(const ShowEntityRequest& request, LoadResourceStatus status,
                                 const std::string& errorMessage) {
    ReportFailure(ShowEntityFailure,
                  {Describe(request), Base::Format("显示实体在加载中失败, 资源名称 '{0}', 状态 '{1}', 错误信息 '{2}'.",
                                                   request.assetName, status, errorMessage)});
}

void EntityManager::OnLoadProgress(const ShowEntityRequest& request, float progress) {
    ShowEntityUpdate.Raise({Describe(request), progress});
}

void EntityManager::OnDependencyLoaded(const ShowEntityRequest& request, const std::string& dependency, int loadedCount,
                                       int totalCount) {
    ShowEntityDependencyAsset.Raise({Describe(request), dependency, loadedCount, totalCount});
}

// ---- Hiding ----

void EntityManager::HideEntity(int entityId, const Base::UserData& userData) {
    // Procedures are shut down after this manager, and hide their entities as they leave.
    if (!CancelLoad(entityId) && (!IsShutdown() || Find(entityId))) {
        InternalHideEntity(Get(entityId, "无法找到指定id '{0}' 的实体"), userData);
    }
}

void EntityManager::HideEntity(const IEntity* entity, const Base::UserData& userData) {
    Require(entity != nullptr || IsShutdown(), "传参实体Entity为null");
    if (entity != nullptr) {
        HideEntity(entity->Id(), userData);
    }
}

void EntityManager::HideAllLoadedEntities(const Base::UserData& userData) {
    const auto firstShown = [&] { return std::ranges::find_if_not(m_EntityInfos, &EntityInfo::IsLeaving); };
    for (auto shown = firstShown(); shown != m_EntityInfos.end(); shown = firstShown()) {
        InternalHideEntity(InfoPtr(*shown), userData);
    }
}

void EntityManager::InternalHideEntity(const InfoPtr& info, const Base::UserData& userData) {
    if (info->IsLeaving()) {
        return;
    }
    BeginLeaving(*info, userData);
    if (info->entity) {
        ZellLog::Guarded([&] { info->entity->OnHide(IsShutdown(), userData); });
    }
    Unlist(info);
    m_RecycleQueue.push_back(info);
    HideEntityComplete.Raise({info->id, info->assetName, info->group, userData});
}

void EntityManager::BeginLeaving(EntityInfo& info, const Base::UserData& userData) {
    info.status = EntityStatus::WillHide;
    while (!info.childIds.empty()) {
        // A child that is leaving already is further up the stack, waiting for this to return.
        if (const InfoPtr child = Find(info.childIds.front()); child->IsLeaving()) {
            ZellLog::Guarded([&] { DetachEntity(child->id, userData); });
        } else {
            InternalHideEntity(child, userData);
        }
    }
    ZellLog::Guarded([&] { DetachEntity(info.id, userData); });
}

void EntityManager::Unlist(const InfoPtr& info) {
    info->status = EntityStatus::Hidden;
    info->group->RemoveEntity(info);
    std::erase(m_EntityInfos, info);
}

// ---- Attaching ----

IEntity* EntityManager::GetParentEntity(int childEntityId) const {
    const InfoPtr child = Get(childEntityId, "无法找到指定id '{0}' 的实体");
    return child->parentId ? Find(*child->parentId)->entity.Get() : nullptr;
}

int EntityManager::GetChildEntityCount(int parentEntityId) const {
    return static_cast<int>(ChildrenOf(parentEntityId, "无法找到指定id '{0}'的实体").size());
}

IEntity* EntityManager::GetChildEntity(int parentEntityId) const {
    const std::vector<IEntity*> children = ChildrenOf(parentEntityId, "无法找到指定id '{0}'的实体");
    return children.empty() ? nullptr : children.front();
}

std::vector<IEntity*> EntityManager::GetChildEntities(int parentEntityId) const {
    return ChildrenOf(parentEntityId, "无法找到指定id '{0}'的实体.");
}

std::vector<IEntity*> EntityManager::ChildrenOf(int parentEntityId, std::string_view textIfNone) const {
    const InfoPtr parent = Get(parentEntityId, textIfNone);
    EntityInfos children;
    for (const int childId : parent->childIds) {
        children.push_back(Find(childId));
    }
    return EntitiesOf(children);
}

void EntityManager::RequireAttachable(int childEntityId, int parentEntityId) const {
    Require(childEntityId != parentEntityId, "实体 '{0}'与要附加的子实体的id相同", parentEntityId);
    const InfoPtr child = Get(childEntityId, "无法找到指定id '{0}'的实体.");
    Require(!child->IsLeaving(), "要附加的子实体的状态为 '{0}'，无法附加.", child->status);
    const InfoPtr parent = Get(parentEntityId, "未找到指定id '{0}' 的实体");
    Require(!parent->IsLeaving(), "要被附加的实体的状态为 '{0}'，无法附加.", parent->status);
    for (std::optional<int> above = parent->parentId; above; above = Find(*above)->parentId) {
        Require(above != childEntityId, "实体 '{0}' 是实体 '{1}' 的后代，无法附加.", parentEntityId, childEntityId);
    }
}

void EntityManager::AttachEntity(int childEntityId, int parentEntityId, const Base::UserData& userData) {
    RequireAttachable(childEntityId, parentEntityId);
    // The hooks of detaching may change anything that has just been checked.
    while (Find(childEntityId)->parentId) {
        DetachEntity(childEntityId, userData);
        RequireAttachable(childEntityId, parentEntityId);
    }
    const InfoPtr child = Find(childEntityId);
    const InfoPtr parent = Find(parentEntityId);
    child->parentId = parentEntityId;
    parent->childIds.push_back(childEntityId);
    parent->entity->OnAttached(*child->entity, userData);
    if (child->parentId == parentEntityId) {
        child->entity->OnAttachTo(*parent->entity, userData);
    }
}

void EntityManager::DetachEntity(int childEntityId, const Base::UserData& userData) {
    if (IsShutdown() && !Find(childEntityId)) {
        return;
    }
    const InfoPtr child = Get(childEntityId, "未找到指定id '{0}'的实体");
    if (!child->parentId) {
        return;
    }
    const InfoPtr parent = Find(*std::exchange(child->parentId, std::nullopt));
    std::erase(parent->childIds, childEntityId);
    if (parent->entity && child->entity) {
        parent->entity->OnDetached(*child->entity, userData);
        child->entity->OnDetachFrom(*parent->entity, userData);
    }
}

void EntityManager::DetachChildEntities(int parentEntityId, const Base::UserData& userData) {
    const InfoPtr parent = Get(parentEntityId, "未找到指定id '{0}'的实体.");
    while (!parent->childIds.empty()) {
        DetachEntity(parent->childIds.front(), userData);
    }
}

} // namespace ZellFramework
