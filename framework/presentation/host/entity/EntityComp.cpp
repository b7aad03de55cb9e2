/*
 * Passes the app's entity calls on to the entity manager and sends the manager's events back out
 * on the bus. Calls that relate one entity to another take an id or a pointer, which IdOf and
 * Resolve bring to one form. ShowEntity boxes the logic's type with the caller's user data, and
 * the handlers of the show events unbox it, so that listeners get their own data back. OnCreate
 * has to run first, since it fetches the manager; OnStart then gives the manager what it works
 * with and adds the configured groups.
 */
#include "framework/presentation/host/entity/EntityComp.h"

#include "framework/core/ZellFacade.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/Helper.h"
#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/entity/EntityHelpers.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

// An id passes through unchecked, so 7 stays 7 whether or not such an entity is shown. A null
// pointer is stopped by Require, where Expected would only warn.
int IdOf(EntityComp::EntityOrId entity, std::string_view textIfNone = "传参实体为null") {
    if (const int* id = std::get_if<int>(&entity)) {
        return *id;
    }
    Require(std::get<Entity*>(entity), textIfNone);
    return std::get<Entity*>(entity)->Id();
}

/// Warns when it is null.
template <class T>
T* Expected(T* pointer, std::string_view textIfNone) {
    if (pointer == nullptr) {
        ZellDebug::LogWarning(textIfNone);
    }
    // Handed back even when null, so that checks can be chained with && and the first null ends
    // the chain before anything is read through it.
    return pointer;
}

} // namespace

void EntityComp::EntityGroup::DeclareFields(Base::Fields& fields) {
    fields("name", Name);
    fields("instanceAutoReleaseInterval", InstanceAutoReleaseInterval);
    fields("instanceCapacity", InstanceCapacity);
    fields("instanceExpireTime", InstanceExpireTime);
    fields("instancePriority", InstancePriority);
}

// The two event flags are read in OnCreate to decide what to subscribe to, so they need their
// values by then; a later change has no effect.
void EntityComp::DeclareFields(Base::Fields& fields) {
    fields("enableShowEntityUpdateEvent", m_EnableShowEntityUpdateEvent);
    fields("enableShowEntityDependencyAssetEvent", m_EnableShowEntityDependencyAssetEvent);
    fields("instanceRoot", m_InstanceRoot);
    fields("entityHelperTypeName", m_EntityHelperTypeName);
    fields("entityGroupHelperTypeName", m_EntityGroupHelperTypeName);
    fields("entityGroups", m_EntityGroups);
}

// Turns a manager event into the bus event of the same show. `Args` must be an aggregate made of
// the manager's event followed by the logic's type, because it is filled by position.
template <class Args, class ManagerArgs>
void EntityComp::RefireUnwrapped(Base::Signal<const ManagerArgs&>& signal, EventId id) {
    signal.Add(this, [this, id](const ManagerArgs& e) {
        // Relies on the box made in ShowEntity. A show started on the manager directly, with other
        // user data, would not hold a ShowEntityInfo here.
        const auto& info = e.UserData.template Cast<ShowEntityInfo>();
        Args args{e, info.EntityLogicType};
        // The copied event still carries the box, so the caller's own data is put over it before
        // firing.
        args.UserData = info.UserData;
        Fire(id, args);
    });
}

void EntityComp::OnCreate() {
    BaseComp::OnCreate();
    m_EntityManager = ZellFacade::GetManager<IEntityManager>();
    Require(m_EntityManager, "无法获取EntityManager");
    EntityEvents& events = *m_EntityManager;
    // Success has a handler of its own, because its event args are not built on the manager's but
    // name the Entity component.
    events.ShowEntitySuccess.Add(this, &EntityComp::OnShowSuccess);
    events.ShowEntityFailure.Add([](const EntityEvents::Failure& e) {
        ZellDebug::LogWarning("显示实体失败, 实体id '{0}',资源名称 '{1}', 实体分组名 '{2}', 错误信息 '{3}'.",
                              e.EntityId, e.EntityAssetName, e.EntityGroupName, e.ErrorMessage);
    });
    // A second handler on the same signal: the one above logs the failure, this one tells the bus.
    RefireUnwrapped<ShowEntityFailureEventArgs>(events.ShowEntityFailure, MsgEvent::Entity::ShowEntityFailure);
    if (m_EnableShowEntityUpdateEvent) {
        RefireUnwrapped<ShowEntityUpdateEventArgs>(events.ShowEntityUpdate, MsgEvent::Entity::ShowEntityUpdate);
    }
    if (m_EnableShowEntityDependencyAssetEvent) {
        RefireUnwrapped<ShowEntityDependencyAssetEventArgs>(events.ShowEntityDependencyAsset,
                                                            MsgEvent::Entity::ShowEntityDependencyAsset);
    }
    // Hiding passes the caller's data on without a box, so there is nothing to unwrap.
    Refire(events.HideEntityComplete, MsgEvent::Entity::HideEntityComplete);
}

// Each early return leaves the component without groups and without the base's OnStart, so the
// order of the steps matters: managers, helper, root, groups.
void EntityComp::OnStart() {
    IResourceManager* resources = ResourceManagerInUse("无法获取FacadeComp", "无法获取EventComp");
    if (resources == nullptr) {
        return;
    }
    m_EntityManager->SetResourceManager(resources);
    m_EntityManager->SetObjectPoolManager(ZellFacade::GetManager<IObjectPoolManager>());

    auto* helper = Helper::CreateHelper<BaseEntityHelper>(m_EntityHelperTypeName, "Entity Helper", &Owner());
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建实体辅助器EntityHelper");
        return;
    }
    m_EntityManager->SetEntityHelper(helper);

    // Needed before the loop, since AddEntityGroup puts each group's helper under this root. A
    // root set in the fields is kept.
    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("Entity Instances", &Owner());
    }
    // A group that cannot be added is reported and the rest are still tried. With two entries of
    // the same name, the second one fails.
    for (const EntityGroup& group : m_EntityGroups) {
        if (!AddEntityGroup(group)) {
            ZellDebug::LogWarning("新增实体分组EntityGroup '{0}' 失败.", group.Name);
        }
    }
    BaseComp::OnStart();
}

void EntityComp::OnShowSuccess(const EntityEvents::Success& e) {
    const auto& info = e.UserData.Cast<ShowEntityInfo>();
    Fire(MsgEvent::Entity::ShowEntitySuccess,
         ShowEntitySuccessEventArgs{info.EntityLogicType, dynamic_cast<Entity*>(e.Entity.Get()), e.Duration,
                                    info.UserData});
}

bool EntityComp::AddEntityGroup(const EntityGroup& group) {
    // Checked before the helper is made, so that a duplicate name does not leave a spare helper
    // object under the root.
    if (HasEntityGroup(group.Name)) {
        return false;
    }
    auto* helper = Helper::CreateHelper<BaseEntityGroupHelper>(m_EntityGroupHelperTypeName,
                                                               "EntityGroup - " + group.Name, m_InstanceRoot);
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建实体分组辅助器");
        return false;
    }
    // The helper's object becomes the parent of the group's instances; for a group named "Notes"
    // it is called "EntityGroup - Notes".
    return m_EntityManager->AddEntityGroup(group.Name, group.InstanceAutoReleaseInterval, group.InstanceCapacity,
                                           group.InstanceExpireTime, group.InstancePriority, helper);
}

void EntityComp::SetEntityInstanceLocked(const Entity* entity, bool locked) {
    // The second check reads through `entity`, which && allows only after the first has passed.
    // The group is given the handle, which is the entity's scene object, and not the Entity
    // itself.
    if (Expected(entity, "传参实体为null") && Expected(entity->EntityGroup(), "要被加锁的实体的分组不存在")) {
        entity->EntityGroup()->SetEntityInstanceLocked(entity->Handle(), locked);
    }
}

void EntityComp::SetInstancePriority(const Entity* entity, int priority) {
    if (Expected(entity, "传参实体为null") && Expected(entity->EntityGroup(), "要设置优先级的实体的分组不存在")) {
        entity->EntityGroup()->SetEntityInstancePriority(entity->Handle(), priority);
    }
}

Entity* EntityComp::GetEntity(int entityId) const {
    // A null from the manager stays null through the cast, and an IEntity of another class becomes
    // null too.
    return dynamic_cast<Entity*>(m_EntityManager->GetEntity(entityId));
}

Entity* EntityComp::GetEntity(std::string_view assetName) const {
    return dynamic_cast<Entity*>(m_EntityManager->GetEntity(assetName));
}

std::vector<Entity*> EntityComp::GetEntities(std::string_view assetName) const {
    return AsComponents<Entity>(m_EntityManager->GetEntities(assetName));
}

std::vector<Entity*> EntityComp::GetAllLoadedEntities() const {
    return AsComponents<Entity>(m_EntityManager->GetAllLoadedEntities());
}

void EntityComp::ShowEntity(int entityId, Base::Type entityLogicType, const std::string& assetName,
                            std::string_view groupName, int priority, const Base::UserData& userData) {
    // Refused here, before the manager hears of it, so no event follows for such a call.
    if (!entityLogicType) {
        ZellDebug::LogError("ShowEntity：传参实体逻辑类型为null");
        return;
    }
    // From here on the manager carries the box as the show's user data. Its type must stay the one
    // that OnShowSuccess and RefireUnwrapped cast to.
    m_EntityManager->ShowEntity(entityId, assetName, groupName, priority,
                                Base::UserData::Box(ShowEntityInfo{entityLogicType, userData}));
}

Entity* EntityComp::GetParentEntity(EntityOrId child) const {
    return dynamic_cast<Entity*>(m_EntityManager->GetParentEntity(IdOf(child)));
}

int EntityComp::GetChildEntityCount(EntityOrId parent) const {
    return m_EntityManager->GetChildEntityCount(IdOf(parent));
}

Entity* EntityComp::GetChildEntity(EntityOrId parent) const {
    return dynamic_cast<Entity*>(m_EntityManager->GetChildEntity(IdOf(parent)));
}

std::vector<Entity*> EntityComp::GetChildEntities(EntityOrId parent) const {
    return AsComponents<Entity>(m_EntityManager->GetChildEntities(IdOf(parent)));
}

void EntityComp::AttachEntity(EntityOrId child, EntityOrId parent, std::string_view parentTransformPath,
                              const Base::UserData& userData) {
    // Checked here because the parent's object is needed to look up the path. The || stops at the
    // first null, so one missing entity gives one warning.
    if (!Expected(Resolve(child), "要附加的子实体为null") || !Expected(Resolve(parent), "被附加的父实体为null.")) {
        return;
    }
    Engine::SceneObject& top = Resolve(parent)->Owner();
    // An empty path means the parent's own object and needs no search.
    Engine::SceneObject* place = parentTransformPath.empty() ? &top : top.Find(parentTransformPath);
    if (place == nullptr) {
        ZellDebug::LogWarning("无法从实体 '{1}' 中找到子节点 ‘{0}'.", parentTransformPath, top.Name());
    }
    // After a path that was not found `place` is null, which the other overload turns into the
    // parent's own object: the entity is still attached, only higher up.
    AttachEntity(child, parent, place, userData);
}

void EntityComp::AttachEntity(EntityOrId child, EntityOrId parent, Engine::SceneObject* parentTransform,
                              const Base::UserData& userData) {
    if (!Expected(Resolve(child), "要附加的子实体为null.") || !Expected(Resolve(parent), "被附加的父实体为null")) {
        return;
    }
    // Resolve has shown that both entities exist, so reading the parent's Owner is sound and
    // neither IdOf below can meet a null pointer.
    const AttachEntityInfo info{parentTransform != nullptr ? parentTransform : &Resolve(parent)->Owner(), userData};
    m_EntityManager->AttachEntity(IdOf(child), IdOf(parent), Base::UserData::Box(info));
}

void EntityComp::DetachEntity(EntityOrId child, const Base::UserData& userData) {
    // Not checked with Expected as in AttachEntity: a null pointer fails Require, and an id goes
    // straight to the manager.
    m_EntityManager->DetachEntity(IdOf(child, "传参要解除的子实体未null"), userData);
}

void EntityComp::DetachChildEntities(EntityOrId parent, const Base::UserData& userData) {
    m_EntityManager->DetachChildEntities(IdOf(parent), userData);
}

// Null for an id that GetEntity does not find. A pointer is returned as it came, null included,
// without asking the manager.
Entity* EntityComp::Resolve(EntityOrId entity) const {
    const int* id = std::get_if<int>(&entity);
    return id != nullptr ? GetEntity(*id) : std::get<Entity*>(entity);
}

} // namespace ZellStage::Runtime
