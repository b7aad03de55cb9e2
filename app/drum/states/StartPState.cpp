/*
 * Shows the title panel and loads the workshop behind it. OnUpdate drives the loader, which
 * reports its progress to the panel and at the end turns the start button on. Starting leads to
 * the story's choosing step.
 */
#include "app/drum/states/StartPState.h"

#include "app/drum/panels/DrumStartPanel.h"
#include "app/drum/states/StoryPState.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/scene/Scenes.h"

namespace GM {

void StartPState::OnEnter() {
    ZellDebug::Log("State >> StartDrum...");
    m_Panels.Expect(UIExtension::OpenDrumUI<DrumStartPanel>(this), m_StartPanel, {this, &StartPState::OnPanelOpened});
}

void StartPState::OnPanelOpened() {
    GameFacade::CustomData()->SetDefaultEventSysActive(true);
    m_StartPanel->ClickStart.Add(this, [this] { owner->TellStory(Story::Choosing); });
    m_StartPanel->ClickExit.Add(this, [this] {
        // While the scene is loading, a click on exit does nothing.
        if (!m_Loader.IsLoadingScene()) {
            owner->ReturnHomeWeb();
        }
    });
    // Turned off before the loader starts, because its `ready` turns the button on. The other way
    // round could undo that.
    m_StartPanel->SetStartBtnOnOff(false);
    PlaySelectionSound(StoryPState::kOpeningNarration);
    m_Loader.Start({
        .logName = "EditDrum",
        .resourceName = "铜鼓互动",
        .groupNames = owner->list_ResGroupNames,
        .readTexts = {owner.Get(), &EditDrumProcedure::ReadTexts},
        .sceneId = EditDrumProcedure::EditDrumSceneID,
        .acceptScene =
            [this] {
                // Finding the controller also stores it in the owner, where the later states get
                // their workshop. A scene without one is not accepted.
                return (owner->editDrumController = Engine::Scenes::FindComponent<EditDrumController>()) != nullptr;
            },
        .showStatus = {m_StartPanel.Get(), &DrumStartPanel::SetLoadingContent},
        .ready = [this] { m_StartPanel->SetStartBtnOnOff(true); },
    });
}

void StartPState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    m_Loader.Update();
}

void StartPState::OnLeave(bool isShutdown) {
    BaseEditDrumPState::OnLeave(isShutdown);
    // Stopped before the panel closes, since the loader's callbacks write to that panel.
    m_Loader.Stop();
    ClosePanel(m_StartPanel, isShutdown);
}

} // namespace GM
