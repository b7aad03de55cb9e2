#pragma once

#include "framework/presentation/host/InstanceLogic.h"

namespace ZellStage::Runtime {

class Entity;

/// An entity's own behaviour, chosen by type for each show and added to the instance. IEntity gives the order of the
/// hooks, and InstanceLogic has OnRecycle and OnUpdate. A hidden entity's object is inactive.
class EntityLogic : public InstanceLogic {
public:
    /// Null until OnInit.
    [[nodiscard]] Entity* GetEntity() const { return m_Entity; }

    void OnInit(const Base::UserData& userData) override;
    virtual void OnShow(const Base::UserData& /*userData*/) { BeginShowing(); }
    virtual void OnHide(bool /*isShutdown*/, const Base::UserData& /*userData*/) { EndShowing(); }

    /// On the parent.
    virtual void OnAttached(EntityLogic* /*childEntity*/, Engine::SceneObject* /*parentTransform*/,
                            const Base::UserData& /*userData*/) {}
    virtual void OnDetached(EntityLogic* /*childEntity*/, const Base::UserData& /*userData*/) {}
    /// On the child. The base moves the object under `parentTransform`, and back again, without moving it in the world.
    virtual void OnAttachTo(EntityLogic* parentEntity, Engine::SceneObject* parentTransform,
                            const Base::UserData& userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, const Base::UserData& userData);

protected:
    void InternalSetVisible(bool visible) override { Owner().SetActive(visible); }

private:
    void WarnUnavailable() const override;

    Base::Ref<Entity> m_Entity;
    Base::Ref<Engine::SceneObject> m_OriginalTransform;
};

} // namespace ZellStage::Runtime
