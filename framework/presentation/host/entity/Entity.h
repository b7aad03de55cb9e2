#pragma once

#include "framework/presentation/entity/IEntity.h"
#include "framework/presentation/host/entity/EntityLogic.h"

namespace ZellStage::Runtime {

/// The user data that EntityComp wraps round the caller's, for a show and for an attachment.
struct ShowEntityInfo {
    Base::Type EntityLogicType;
    Base::UserData UserData;
};
struct AttachEntityInfo {
    Base::Ref<Engine::SceneObject> ParentTransform;
    Base::UserData UserData;
};

/// Stands between the entity manager and the EntityLogic on the same object. An exception that leaves a hook of the
/// logic is logged, and disturbs neither the manager nor other entities. It is added to an instance that lacks it.
class Entity final : public Engine::Component, public ZellFramework::IEntity {
public:
    [[nodiscard]] int Id() const override { return m_Id; }
    [[nodiscard]] const std::string& EntityAssetName() const override { return m_EntityAssetName; }
    [[nodiscard]] Base::UserData Handle() const override { return &Owner(); }
    [[nodiscard]] ZellFramework::IEntityGroup* EntityGroup() const override { return m_EntityGroup; }

    /// `Logic<DrumEntity>()`; null when it has none of that type.
    template <class T = EntityLogic>
    [[nodiscard]] T* Logic() const {
        return dynamic_cast<T*>(m_EntityLogic.Get());
    }

    void OnInit(int entityId, const std::string& entityAssetName, ZellFramework::IEntityGroup* entityGroup,
                bool isNewInstance, const Base::UserData& userData) override;
    void OnRecycle() override;
    void OnShow(const Base::UserData& userData) override;
    void OnHide(bool isShutdown, const Base::UserData& userData) override;
    void OnAttached(IEntity& childEntity, const Base::UserData& userData) override;
    void OnDetached(IEntity& childEntity, const Base::UserData& userData) override;
    void OnAttachTo(IEntity& parentEntity, const Base::UserData& userData) override;
    void OnDetachFrom(IEntity& parentEntity, const Base::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    template <class Hook, class... Args>
    void Call(std::string_view hookName, Hook hook, const Args&... args);

    int m_Id = 0;
    std::string m_EntityAssetName;
    Base::Ref<ZellFramework::IEntityGroup> m_EntityGroup;
    Base::Ref<EntityLogic> m_EntityLogic;
};

} // namespace ZellStage::Runtime
