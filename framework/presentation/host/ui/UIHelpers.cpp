/*
 * Copies panel templates, hangs each copy under its group's helper and turns a group's depth into
 * a canvas sorting order. The instance made by InstantiateUIPanel is what CreateUIPanel expects,
 * and ReleaseUIPanel hands it back through the instancer that OnStart prepares.
 */
#include "framework/presentation/host/ui/UIHelpers.h"

#include "engine/ui/Canvas.h"
#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/ui/UIPanel.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void DefaultUIPanelHelper::OnStart() {
    m_Instancer.FindResourceComp("ResourceComp组件获取失败");
}

Base::UserData DefaultUIPanelHelper::InstantiateUIPanel(const Base::UserData& uiPanelAsset) {
    return TemplateInstancer::Instantiate(uiPanelAsset, Owner());
}

IUIPanel* DefaultUIPanelHelper::CreateUIPanel(const Base::UserData& uiPanelInstance, IUIGroup& uiGroup,
                                              const Base::UserData&) {
    auto* object = uiPanelInstance.As<Engine::SceneObject>();
    if (object == nullptr) {
        ZellDebug::LogError("界面实例不是场景对象");
        return nullptr;
    }
    // The reference cast throws std::bad_cast for a group helper that is not an engine component.
    // Scale and rotation are reset below, but the local position is left alone.
    object->SetParent(&dynamic_cast<Engine::Component&>(*uiGroup.Helper()).Owner(), Engine::Keep::LocalPose);
    object->SetLocalScale(Engine::Vec3(1));
    object->SetLocalRotation(Engine::kNoRotation);
    return object->GetOrAdd<UIPanel>();
}

void DefaultUIPanelHelper::ReleaseUIPanel(const Base::UserData& uiPanelAsset, const Base::UserData& uiPanelInstance) {
    m_Instancer.Release(uiPanelAsset, uiPanelInstance);
}

void DefaultUIGroupHelper::OnCreate() {
    m_CachedCanvas = Owner().GetOrAdd<Engine::UI::Canvas>();
    m_CachedCanvas->Rectangle().Stretch();
}

void DefaultUIGroupHelper::SetDepth(int depth) {
    m_CachedCanvas->SetOverrideSorting(true);
    // Depth 2 gives 2 * 1000 = 2000 and depth 3 gives 3000, which leaves the orders between them
    // free.
    m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

} // namespace ZellStage::Runtime
