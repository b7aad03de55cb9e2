#pragma once

#include "app/battle/timeline/CampaignTimeline.h"
#include "base/Signal.h"

namespace Engine {
class Camera;
class ClipPlayer;
} // namespace Engine

namespace GM {

class LookAtTartgetTool;

/// The sand table's scene as its state sees it: the opening animation ("Main/mod_shapan"), the camera
/// ("Main/MainCamera") and the campaign's timeline. It reports; what comes next is for the state to decide.
class SituationTLManager final : public CampaignTimeline {
public:
    Base::Signal<> TimelinePlay;
    /// Between OnEnter and OnLeave: at the timeline's end, and also inside every move that stops it.
    Base::Signal<> TimelineStop;
    Base::Signal<> SplashComplete;

    /// Plays the opening. Without one, SplashComplete never comes.
    void Init();

    void OnEnter();
    /// Stops the director and the sound, without TimelineStop.
    void OnLeave();
    /// Reports no more stops, and returns the time to come back to.
    double OnRestoreBattle();
    /// Disables the camera.
    void OnRelease();

    /// Each leaves the director stopped at `lastTime`, with that point selected, and calls back before it returns.
    /// A bad index only calls back.
    void MoveToScenePoint(int index, const Base::Action& callback, float lastTime);
    void MoveToTimePoint(int index, const Base::Action& callback, float lastTime);
    void MoveToArmyPoint(int index, const Base::Action& callback, float lastTime);

    void PlayTimeline();

    void ShowFPS(bool isOn);
    void RefreshTextLookAtTarget(Engine::SceneObject* target);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FindCamera();
    void FindSplash();
    void MoveTo(const Points& points, int index, const Base::Action& callback, float lastTime);
    void OnDirectorStopped(Engine::Director& director);
    void StopListening();

    std::vector<Base::Ref<LookAtTartgetTool>> lookAtTartgetTools;
    Base::Ref<Engine::Camera> mainCamera;
    Base::Ref<Engine::ClipPlayer> splashAnim;
    std::string splashAniName;
};

} // namespace GM
