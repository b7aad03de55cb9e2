/*
 * Declares the component through which the app shows, hides, finds and attaches entities, together
 * with the event args it fires. Plain queries go straight to the manager inline, while calls that
 * box user data or check their arguments are in the .cpp. The inline calls use the manager without
 * a check, so none of them may come before OnCreate has set it. Groups and helper type names are
 * fields that OnStart reads; more groups can be added later with AddEntityGroup.
 */
#pragma once

#include "framework/presentation/entity/IEntityManager.h"
#include "framework/presentation/host/PresentationComp.h"
#include "framework/presentation/host/entity/Entity.h"

#include <variant>

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::Entity, and so heard at the next event tick. EntityEvents has the inherited fields.
struct ShowEntitySuccessEventArgs {
    // OnShowSuccess fills this struct by position, so the order of the fields must match it.
    Base::Type EntityLogicType;
    // Qualified because the field has the same name as the class and would hide it inside this
    // struct.
    Base::Ref<Runtime::Entity> Entity;
    float Duration = 0;
    Base::UserData UserData;
};
// The added type comes after the inherited fields, and RefireUnwrapped fills it as the second part
// of the aggregate. This holds for the two structs below as well; a new field should go after it.
struct ShowEntityFailureEventArgs : ZellFramework::EntityEvents::Failure {
    Base::Type EntityLogicType;
};
struct ShowEntityUpdateEventArgs : ZellFramework::EntityEvents::Progressed {
    Base::Type EntityLogicType;
};
struct ShowEntityDependencyAssetEventArgs : ZellFramework::EntityEvents::DependencyAsset {
    Base::Type EntityLogicType;
};
using ZellFramework::HideEntityCompleteEventArgs;

/// The app's door to entities. IEntityManager says what the operations do.
class EntityComp final : public PresentationComp {
public:
    using EntityOrId = std::variant<int, Entity*>;

    // The settings of one group, as listed in the fields or passed to AddEntityGroup. The defaults
    // hold for whatever the caller leaves out.
    struct EntityGroup {
        std::string Name;
        float InstanceAutoReleaseInterval = 60;
        int InstanceCapacity = 16;
        float InstanceExpireTime = 60;
        int InstancePriority = 0;

        void DeclareFields(Base::Fields& fields);
    };

    void DeclareFields(Base::Fields& fields) override;

    // False when the name is taken, when the helper cannot be created, or when the manager
    // refuses. Groups are put under the instance root, which OnStart creates if none was set.
    bool AddEntityGroup(const EntityGroup& group);
    [[nodiscard]] int EntityGroupCount() const { return m_EntityManager->EntityGroupCount(); }
    [[nodiscard]] bool HasEntityGroup(std::string_view name) const { return m_EntityManager->HasEntityGroup(name); }
    [[nodiscard]] ZellFramework::IEntityGroup* GetEntityGroup(std::string_view name) const {
        return m_EntityManager->GetEntityGroup(name);
    }
    [[nodiscard]] std::vector<ZellFramework::IEntityGroup*> GetAllEntityGroups() const {
        return m_EntityManager->GetAllEntityGroups();
    }
    // This and SetInstancePriority only warn when the entity is null or has no group, and then
    // change nothing.
    void SetEntityInstanceLocked(const Entity* entity, bool locked);
    void SetInstancePriority(const Entity* entity, int priority);

    [[nodiscard]] int EntityCount() const { return m_EntityManager->EntityCount(); }
    [[nodiscard]] bool HasEntity(int entityId) const { return m_EntityManager->HasEntity(entityId); }
    [[nodiscard]] bool HasEntity(std::string_view assetName) const { return m_EntityManager->HasEntity(assetName); }
    // The lookups that return an Entity cast down from the manager's interface, so callers must be
    // ready for null.
    [[nodiscard]] Entity* GetEntity(int entityId) const;
    [[nodiscard]] Entity* GetEntity(std::string_view assetName) const;
    [[nodiscard]] std::vector<Entity*> GetEntities(std::string_view assetName) const;
    [[nodiscard]] std::vector<Entity*> GetAllLoadedEntities() const;
    [[nodiscard]] bool IsValidEntity(const Entity* entity) const { return m_EntityManager->IsValidEntity(entity); }
    [[nodiscard]] bool IsLoadingEntity(int entityId) const { return m_EntityManager->IsLoadingEntity(entityId); }
    [[nodiscard]] std::vector<int> GetAllLoadingEntityIds() const { return m_EntityManager->GetAllLoadingEntityIds(); }

    /// The logic's type must be registered.
    void ShowEntity(int entityId, Base::Type entityLogicType, const std::string& assetName, std::string_view groupName,
                    int priority = DefaultPriority, const Base::UserData& userData = {});
    // Takes the logic's type at compile time, as in `ShowEntity<DrumEntity>(7, assetName,
    // groupName)`, and hands over to the overload above.
    template <class Logic>
    void ShowEntity(int entityId, const std::string& assetName, std::string_view groupName,
                    int priority = DefaultPriority, const Base::UserData& userData = {}) {
        ShowEntity(entityId, Base::Type::Of<Logic>(), assetName, groupName, priority, userData);
    }

    // The user data of a hide reaches the manager as given; only shows and attachments wrap it.
    void HideEntity(int entityId, const Base::UserData& userData = {}) {
        m_EntityManager->HideEntity(entityId, userData);
    }
    void HideEntity(const Entity* entity, const Base::UserData& userData = {}) {
        m_EntityManager->HideEntity(entity, userData);
    }
    void HideAllLoadedEntities(const Base::UserData& userData = {}) {
        m_EntityManager->HideAllLoadedEntities(userData);
    }
    void HideAllLoadingEntities() { m_EntityManager->HideAllLoadingEntities(); }

    // Here and in the child queries below, a null pointer fails Require, while an id is passed to
    // the manager without a lookup.
    [[nodiscard]] Entity* GetParentEntity(EntityOrId child) const;
    [[nodiscard]] int GetChildEntityCount(EntityOrId parent) const;
    /// The first; null when it has none.
    [[nodiscard]] Entity* GetChildEntity(EntityOrId parent) const;
    [[nodiscard]] std::vector<Entity*> GetChildEntities(EntityOrId parent) const;

    /// Under the object at that path below the parent, or under the given one; else under the parent itself.
    /// An entity that is not shown, and a path that leads nowhere, only warn.
    void AttachEntity(EntityOrId child, EntityOrId parent, std::string_view parentTransformPath = {},
                      const Base::UserData& userData = {});
    // A null `parentTransform` stands for the parent's own object. Nothing checks that a given
    // object lies below the parent.
    void AttachEntity(EntityOrId child, EntityOrId parent, Engine::SceneObject* parentTransform,
                      const Base::UserData& userData = {});
    void DetachEntity(EntityOrId child, const Base::UserData& userData = {});
    void DetachChildEntities(EntityOrId parent, const Base::UserData& userData = {});

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Unlike IdOf in the .cpp, which needs no lookup for an id, this finds the component itself
    // and leaves null to the caller.
    [[nodiscard]] Entity* Resolve(EntityOrId entity) const;
    void OnShowSuccess(const ZellFramework::EntityEvents::Success& e);
    // Defined in the .cpp, so it can be instantiated only there, where OnCreate uses it.
    template <class Args, class ManagerArgs>
    void RefireUnwrapped(Base::Signal<const ManagerArgs&>& signal, ZellFramework::EventId id);

    // Off by default: listeners for the update and dependency events hear nothing unless these are
    // set before OnCreate.
    bool m_EnableShowEntityUpdateEvent = false;
    bool m_EnableShowEntityDependencyAssetEvent = false;
    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    // Looked up by name when the helpers are created. The named types must derive from
    // BaseEntityHelper and BaseEntityGroupHelper; when no helper results, OnStart stops early or
    // AddEntityGroup returns false.
    std::string m_EntityHelperTypeName = "ZellStage.Runtime.DefaultEntityHelper";
    std::string m_EntityGroupHelperTypeName = "ZellStage.Runtime.DefaultEntityGroupHelper";
    std::vector<EntityGroup> m_EntityGroups;

    Base::Ref<ZellFramework::IEntityManager> m_EntityManager;
};

} // namespace ZellStage::Runtime
