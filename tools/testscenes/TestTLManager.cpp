/*
 * Runs a campaign's timeline in a test scene and lets its points be chosen from a plain panel.
 * OnCreate sets up the timeline first, then swaps the panel on the "SituationPanel" object for one
 * whose lists are filled from the points. A choice there comes back through a signal as an index,
 * and PlayPoint restarts the director at that point.
 */
#include "tools/testscenes/TestTLManager.h"

#include "app/battle/panels/SituationPanel.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/Timeline.h"
#include "tools/testscenes/TestSituationPanel.h"

namespace GM {

void TestTLManager::OnCreate() {
    CampaignTimeline::OnCreate();
    InitTimeline();
    for (const auto& track : SituationDirector()->GetTimeline()->RootTracks()) {
        if (dynamic_cast<Engine::GroupTrack*>(track.get()) != nullptr) {
            Engine::Log::Info("Group: " + track->Name());
        }
    }
    if (Engine::SceneObject* object = Engine::Scenes::FindObject("SituationPanel")) {
        TakeOverPanel(*object);
    }
}

void TestTLManager::TakeOverPanel(Engine::SceneObject& object) {
    Engine::DestroyImmediate(object.Get<SituationPanel>());
    situationPanel = object.Add<TestSituationPanel>();
    situationPanel->SelectScenePoint.Add(this, &TestTLManager::OnSelectScenePoint);
    situationPanel->SelectTimePoint.Add(this, &TestTLManager::OnSelectTimePoint);
    situationPanel->SelectArmyPoint.Add(this, &TestTLManager::OnSelectArmyPoint);
    situationPanel->InitDropdowns(NamesOf(ScenePoints()), NamesOf(TimePoints()), NamesOf(ArmyPoints()));
}

void TestTLManager::SetTimelineTime(float point) {
    Engine::Log::Info("设置播放轴点");
    CampaignTimeline::SetTimelineTime(point);
}

void TestTLManager::PlayPoint(const Points& points, int index) {
    if (situationPanel) {
        // Comes before the range check, as the panel takes no input after a choice until its mask
        // is closed: a bad index must free it too.
        situationPanel->CloseMask();
    }
    if (index >= 0 && index < std::ssize(points)) {
        SituationDirector()->Stop();
        SetTimelineTime(0);
        Select(*points[index]);
        SituationDirector()->Play();
    }
}

} // namespace GM
