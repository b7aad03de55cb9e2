#pragma once

#include "app/shell/procedures/ProcedureBasics.h"

namespace ZellStage::Runtime {
struct OpenUIPanelSuccessEventArgs;
}

namespace GM {

class LoadingPanelH;

/// The way out of an experience: it stops every sound, hides every entity and unloads every scene; loads the scene
/// under GMConstant::FsmData_NextScene, if there is one; and changes to the procedure under FsmData_NextProcedure.
class ChangeSceneProcedure final : public ListeningProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    enum class Step { Unloading, Loading, Complete };

    /// Calls `handle` with the events of that id which carry this procedure.
    template <class Args, class Handler>
    void ListenTo(auto id, Handler handle);
    void OnLoadingPanelOpened(const ZellStage::Runtime::OpenUIPanelSuccessEventArgs& e);

    Step m_Step = Step::Unloading;
    Base::Ref<LoadingPanelH> m_SceneLoadingPanel;
};

} // namespace GM
