#pragma once

#include "app/battle/timeline/CampaignTimeline.h"

namespace GM {

class TestSituationPanel;

/// Plays a campaign's timeline without the battle procedure. If the scene has an object "SituationPanel", that becomes
/// a TestSituationPanel from which to choose the points.
class TestTLManager final : public CampaignTimeline {
public:
    /// Each plays that point from the start. A bad index plays nothing.
    void OnSelectScenePoint(int index) { PlayPoint(ScenePoints(), index); }
    void OnSelectTimePoint(int index) { PlayPoint(TimePoints(), index); }
    void OnSelectArmyPoint(int index) { PlayPoint(ArmyPoints(), index); }

    /// There is no camera to move here.
    static void MoveToScenePoint(int /*index*/, const Base::Action& callback) { callback(); }
    static void MoveToTimePoint(int /*index*/, const Base::Action& callback) { callback(); }
    static void MoveToArmyPoint(int /*index*/, const Base::Action& callback) { callback(); }

    void SetTimelineTime(float point) override;

protected:
    void OnCreate() override;

private:
    void TakeOverPanel(Engine::SceneObject& object);
    void PlayPoint(const Points& points, int index);

    Base::Ref<TestSituationPanel> situationPanel;
};

} // namespace GM
