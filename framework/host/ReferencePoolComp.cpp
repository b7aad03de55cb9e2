/*
 * Turns a start-up setting into the reference pool's strict-check switch. The switch itself is
 * held by ReferencePool, so the getter reports changes made elsewhere as well.
 */
#include "framework/host/ReferencePoolComp.h"

#include "engine/scene/Application.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {

void ReferencePoolComp::DeclareFields(Base::Fields& fields) {
    fields("enableStrictCheck", m_EnableStrictCheck);
}

bool ReferencePoolComp::EnableStrictCheck() const {
    return ZellFramework::ReferencePool::EnableStrictCheck();
}

void ReferencePoolComp::SetEnableStrictCheck(bool enable) {
    ZellFramework::ReferencePool::SetEnableStrictCheck(enable);
    if (enable) {
        ZellDebug::Log("对ReferencePool启用严格检查类型，这将极大地影响程序运行");
    }
}

void ReferencePoolComp::OnStart() {
    using enum ReferenceStrictCheckType;
    const Engine::ApplicationSettings& settings = Engine::Application::Settings();
    // AlwaysDisable matches none of the three tests and so gives false, as does OnlyEnableInEditor
    // when isEditor is false.
    SetEnableStrictCheck(m_EnableStrictCheck == AlwaysEnable ||
                         (m_EnableStrictCheck == OnlyEnableWhenDevelopment && settings.isDebugBuild) ||
                         (m_EnableStrictCheck == OnlyEnableInEditor && settings.isEditor));
    // Comes last, so the switch is set before this component counts as ready and procedures can
    // start.
    BaseComp::OnStart();
}

} // namespace ZellStage::Runtime
