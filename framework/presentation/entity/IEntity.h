#pragma once

#include "base/UserData.h"
#include "framework/presentation/common/InstancePoolOwner.h"

#include <string>
#include <vector>

namespace ZellFramework {

class IEntityGroup;

/// An entity as the manager drives it: OnInit and OnShow; OnHide; and OnRecycle at the next tick. Any hook may show,
/// hide and attach entities. An exception from OnInit or OnShow fails the show.
class IEntity {
public:
    virtual ~IEntity() = default;

    /// Chosen by whoever shows it; 0 while recycled.
    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual const std::string& EntityAssetName() const = 0;
    /// The instance that the entity is part of.
    [[nodiscard]] virtual Base::UserData Handle() const = 0;
    [[nodiscard]] virtual IEntityGroup* EntityGroup() const = 0;

    virtual void OnInit(int entityId, const std::string& entityAssetName, IEntityGroup* entityGroup, bool isNewInstance,
                        const Base::UserData& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnShow(const Base::UserData& userData) = 0;
    virtual void OnHide(bool isShutdown, const Base::UserData& userData) = 0;
    virtual void OnAttached(IEntity& childEntity, const Base::UserData& userData) = 0;
    virtual void OnDetached(IEntity& childEntity, const Base::UserData& userData) = 0;
    virtual void OnAttachTo(IEntity& parentEntity, const Base::UserData& userData) = 0;
    virtual void OnDetachFrom(IEntity& parentEntity, const Base::UserData& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

class IEntityGroupHelper {
public:
    virtual ~IEntityGroupHelper() = default;
};

/// Makes and frees the instances that entities are part of.
class IEntityHelper {
public:
    virtual ~IEntityHelper() = default;
    /// Throws for an asset of the wrong kind.
    virtual Base::UserData InstantiateEntity(const Base::UserData& entityAsset) = 0;
    /// Places the instance in the group and gives its entity; null when it cannot.
    virtual IEntity* CreateEntity(const Base::UserData& entityInstance, IEntityGroup& entityGroup,
                                  const Base::UserData& userData) = 0;
    /// Either may be none.
    virtual void ReleaseEntity(const Base::UserData& entityAsset, const Base::UserData& entityInstance) = 0;
};

/// Look-ups among shown entities, in the order in which they were shown. An empty name throws.
class IEntitySet {
public:
    virtual ~IEntitySet() = default;

    [[nodiscard]] virtual std::vector<IEntity*> GetAllEntities() const = 0;
    [[nodiscard]] int EntityCount() const { return static_cast<int>(GetAllEntities().size()); }

    [[nodiscard]] bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    [[nodiscard]] bool HasEntity(std::string_view entityAssetName) const {
        return GetEntity(entityAssetName) != nullptr;
    }
    /// Null when there is none.
    [[nodiscard]] IEntity* GetEntity(int entityId) const;
    [[nodiscard]] IEntity* GetEntity(std::string_view entityAssetName) const;
    [[nodiscard]] std::vector<IEntity*> GetEntities(std::string_view entityAssetName) const;
};

/// Entities of one kind, with a pool of idle instances of their own.
class IEntityGroup : public IEntitySet, public InstancePoolOwner {
public:
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual IEntityGroupHelper* Helper() const = 0;

    void SetEntityInstanceLocked(const Base::UserData& entityInstance, bool locked);
    void SetEntityInstancePriority(const Base::UserData& entityInstance, int priority);
};

} // namespace ZellFramework
