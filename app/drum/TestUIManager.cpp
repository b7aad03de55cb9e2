/*
 * Pages through the drum-editing panel by a single index. OnCreate finds the panel, prepares its
 * canvas and ties the submit and return clicks to the index; OnStart lifts the mask and opens the
 * page that the index starts on. Both clicks end in ShowPanel, which reopens the panel and picks
 * the page. Without a panel in the scene, no click is wired and no page is shown.
 */
#include "app/drum/TestUIManager.h"

#include "app/drum/panels/EditDrumPanel.h"
#include "app/drum/workshop/EditDrumController.h"
#include "engine/scene/Application.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace GM {

using namespace Engine;

void TestUIManager::DeclareFields(Base::Fields& fields) {
    fields("textFont", m_TextFont);
    fields("panelIndex", m_PanelIndex);
}

void TestUIManager::OnCreate() {
    m_DrumPanel = Scenes::FindComponent<EditDrumPanel>();
    if (!m_DrumPanel) {
        return;
    }
    // SetShown requires this canvas later, and the override lets its sorting order count apart
    // from a parent canvas.
    m_DrumPanel->Owner().GetOrAdd<UI::Canvas>()->SetOverrideSorting(true);
    Owner().GetOrAdd<UI::RectTransform>()->Stretch();
    if (m_TextFont) {
        BaseCanvasPanel::SetUIFont(m_DrumPanel->Owner(), m_TextFont);
    }
    // The index is not held to the page range: submit on page 6 gives 7, which closes the child
    // panels, and one return click brings it back to 6.
    m_DrumPanel->ClickSubmit.Add(this, [this] {
        ++m_PanelIndex;
        ShowPanel();
    });
    m_DrumPanel->ClickReturn.Add(this, [this] {
        --m_PanelIndex;
        ShowPanel();
    });
}

void TestUIManager::OnStart() {
    if (auto* workshop = Scenes::FindComponent<EditDrumController>()) {
        workshop->SetVideoBG(Application::Settings().streamingFolder + "/TGBGVideo.mp4");
    }
    if (m_DrumPanel) {
        m_DrumPanel->SetMask(false);
        ShowPanel();
    }
}

void TestUIManager::SetShown(bool shown) const {
    Log::Info(shown ? "Enter" : "Exit");
    m_DrumPanel->Owner().Require<UI::Canvas>()->SetSortingOrder(shown ? 2100 : 0);
    shown ? m_DrumPanel->EnableUI(&m_DrumPanel->Owner()) : m_DrumPanel->DisableUI(&m_DrumPanel->Owner());
}

void TestUIManager::ShowPanel() {
    // Hiding first takes the panel through DisableUI and then EnableUI at every page change, the
    // first one included.
    SetShown(false);
    SetShown(true);
    EditDrumPanel& panel = *m_DrumPanel;
    switch (m_PanelIndex) {
    case 0:
        return panel.ShowSelectTypePanel({});
    case 1:
        return panel.ShowChangeSizePanel({});
    case 2:
        return panel.ShowChangeThicknessPanel({});
    case 3:
        return panel.ShowSelectDecoratePanel({}, 0);
    case 4:
        return panel.ShowSelectEarPanel({}, 0);
    case 5:
        return panel.ShowSelectPatternPanel({}, 0);
    case 6:
        return panel.ShowSelectMaterialPanel({}, 0);
    default:
        return panel.CloseAllChildPanel();
    }
}

} // namespace GM
