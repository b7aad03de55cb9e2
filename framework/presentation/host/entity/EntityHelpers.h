/*
 * Declares the helpers by which the entity manager creates and groups scene objects. The base
 * classes join the manager's interfaces to Component, and EntityComp creates the types by name.
 */
#pragma once

#include "framework/presentation/entity/IEntity.h"
#include "framework/presentation/host/TemplateInstancer.h"

namespace ZellStage::Runtime {

// Both bases are needed: the manager calls the interface, while the Component side gives the
// helper a place in the scene.
class BaseEntityHelper : public Engine::Component, public ZellFramework::IEntityHelper {};
class BaseEntityGroupHelper : public Engine::Component, public ZellFramework::IEntityGroupHelper {};

/// Entities are copies of templates, placed under their group's helper.
class DefaultEntityHelper final : public BaseEntityHelper {
public:
    Base::UserData InstantiateEntity(const Base::UserData& entityAsset) override;
    ZellFramework::IEntity* CreateEntity(const Base::UserData& entityInstance, ZellFramework::IEntityGroup& entityGroup,
                                         const Base::UserData& userData) override;
    void ReleaseEntity(const Base::UserData& entityAsset, const Base::UserData& entityInstance) override;

protected:
    void OnStart() override;

private:
    TemplateInstancer m_Instancer;
};

// Adds no behaviour. Its use is its object, under which DefaultEntityHelper puts the group's
// entities.
class DefaultEntityGroupHelper final : public BaseEntityGroupHelper {};

} // namespace ZellStage::Runtime
