/*
 * Turns loaded templates into scene objects under a parent, and later gives back both object and
 * asset through the resource component found beforehand.
 */
#include "framework/presentation/host/TemplateInstancer.h"

#include "engine/scene/Log.h"
#include "engine/scene/Template.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/host/ResourceComp.h"

namespace ZellStage::Runtime {

void TemplateInstancer::FindResourceComp(std::string_view textIfNone) {
    m_ResourceComp = RunTimeFacade::GetComp<ResourceComp>();
    if (!m_ResourceComp) {
        Engine::Log::Error(textIfNone);
    }
}

Engine::SceneObject* TemplateInstancer::Instantiate(const Base::UserData& asset, Engine::SceneObject& parent) {
    return Engine::Instantiate(asset.Cast<Engine::Template>(), &parent);
}

void TemplateInstancer::Release(const Base::UserData& asset, const Base::UserData& instance) const {
    // The instance goes before the asset that it was made from. When the manager discards a load
    // there is no instance, and only the unload below applies.
    Engine::Destroy(instance.As<Engine::SceneObject>());
    if (asset && m_ResourceComp) {
        m_ResourceComp->UnloadAsset(asset);
    }
}

} // namespace ZellStage::Runtime
