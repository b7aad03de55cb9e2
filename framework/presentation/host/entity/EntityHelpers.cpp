/*
 * Makes, dresses and releases the scene objects behind entities. Copying and releasing are left to
 * TemplateInstancer; CreateEntity then places the copy under its group and gives it the Entity
 * component that the manager works with.
 */
#include "framework/presentation/host/entity/EntityHelpers.h"

#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/entity/Entity.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void DefaultEntityHelper::OnStart() {
    m_Instancer.FindResourceComp("无法获取资源组件ResourceComp");
}

Base::UserData DefaultEntityHelper::InstantiateEntity(const Base::UserData& entityAsset) {
    return TemplateInstancer::Instantiate(entityAsset, Owner());
}

IEntity* DefaultEntityHelper::CreateEntity(const Base::UserData& entityInstance, IEntityGroup& entityGroup,
                                           const Base::UserData&) {
    auto* object = entityInstance.As<Engine::SceneObject>();
    if (object == nullptr) {
        ZellDebug::LogError("实例不存在");
        return nullptr;
    }
    // The cast is by reference, so a group helper that is not a Component throws std::bad_cast;
    // deriving from BaseEntityGroupHelper rules that out.
    object->SetParent(&dynamic_cast<Engine::Component&>(*entityGroup.Helper()).Owner());
    // An instance that already has an Entity keeps it, so one object never gets a second through
    // here.
    return object->GetOrAdd<Entity>();
}

void DefaultEntityHelper::ReleaseEntity(const Base::UserData& entityAsset, const Base::UserData& entityInstance) {
    m_Instancer.Release(entityAsset, entityInstance);
}

} // namespace ZellStage::Runtime
