/*
 * Brings up the procedures in a routine that OnStart launches. The routine waits for the registry
 * to report all components ready, creates each listed procedure, hands them to the manager
 * together, and starts the entrance at the end of that frame.
 */
#include "framework/host/ProcedureComp.h"

#include "engine/scene/Log.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/fsm/IFsmManager.h"
#include "framework/host/RunTimeFacade.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void ProcedureComp::DeclareFields(Base::Fields& fields) {
    fields("availableProcedureTypeNames", m_AvailableProcedureTypeNames);
    fields("entranceProcedureTypeName", m_EntranceProcedureTypeName);
}

void ProcedureComp::OnCreate() {
    BaseComp::OnCreate();
    m_ProcedureManager = ZellFacade::GetManager<IProcedureManager>();
    Require(m_ProcedureManager, "无法获取流程管理器");
}

void ProcedureComp::OnStart() {
    // Needed before the wait can end: this component is in the registry too, and the routine would
    // wait for it forever.
    BaseComp::OnStart();
    StartRoutine(StartProcedures());
}

Engine::Routine ProcedureComp::StartProcedures() {
    // Always a frame at least, so that every start hook of the first scene comes before any procedure's OnInit.
    do {
        co_await Engine::NextFrame();
    } while (!RunTimeFacade::AllCompIsReady());

    std::vector<std::shared_ptr<BaseProcedure>> procedures;
    Base::Type entrance;
    for (const std::string& name : m_AvailableProcedureTypeNames) {
        const Base::Type type = Base::TypeRegistry::Find(name);
        // One bad name gives up the whole start-up. Nothing has been handed to the manager yet, so
        // no procedure runs at all.
        if (!type.CanCreate() || !type.DerivesFrom<BaseProcedure>()) {
            Engine::Log::Info(Base::Format(type ? "无法实例化流程 '{0}'." : "无法找到流程 '{0}'.", name));
            co_return;
        }
        procedures.push_back(type.Create<BaseProcedure>());
        if (name == m_EntranceProcedureTypeName) {
            entrance = type;
        }
    }
    // The entrance must also be among the available names; a valid type that is missing from that
    // list still ends here.
    if (!entrance) {
        Engine::Log::Info("流程入口实例化失败");
        co_return;
    }

    m_ProcedureManager->Initialize(ZellFacade::GetManager<IFsmManager>(), procedures);
    co_await Engine::EndOfFrame();
    m_ProcedureManager->StartProcedure(entrance);
}

} // namespace ZellStage::Runtime
