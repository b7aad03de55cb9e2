/*
 * Looks up the UIPanel on the same object after the base class has initialised, and words the
 * warning for an unavailable panel.
 */
#include "framework/presentation/host/ui/UIPanelLogic.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "framework/presentation/host/ui/UIPanel.h"

namespace ZellStage::Runtime {

void UIPanelLogic::OnInit(const Base::UserData& userData) {
    InstanceLogic::OnInit(userData);
    m_UIPanel = Owner().Get<UIPanel>();
}

void UIPanelLogic::WarnUnavailable() const {
    Engine::Log::Warning(Base::Format("UI界面 '{0}' 不可用", Name()));
}

} // namespace ZellStage::Runtime
