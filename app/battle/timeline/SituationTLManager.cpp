/*
 * Ties the campaign timeline to the sand table's scene: its camera, the objects that turn towards
 * it, the splash animation and the moves between points. Init plays the splash and later raises
 * SplashComplete. OnEnter starts reporting the director's stops, and OnLeave ends that and stops
 * both playback and sound; the pair may be repeated, while OnRelease finally gives up the camera.
 * A move leaves the timeline stopped at the new point, and its callback is expected to call
 * PlayTimeline.
 */
#include "app/battle/timeline/SituationTLManager.h"

#include "app/battle/FPSDisplay.h"
#include "app/ui/scene/LookAtTartgetTool.h"
#include "app/ui/scene/SpriteFull.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Director.h"

namespace GM {

void SituationTLManager::OnCreate() {
    // Comes first, since the searches below resolve their paths through the director that it
    // takes.
    CampaignTimeline::OnCreate();
    // Inactive objects are included, so that they face the camera when they are shown later.
    const auto tools = Engine::Scenes::FindComponents<LookAtTartgetTool>(Engine::Search::IncludeInactive);
    lookAtTartgetTools.assign(tools.begin(), tools.end());
    FindCamera();
    FindSplash();
    InitTimeline();
}

// Both are looked for in this scene alone: a battle's, with a "Main" of its own, may still be on its way out.
void SituationTLManager::FindCamera() {
    Engine::SceneObject* object = SituationDirector()->Resolve("/Main/MainCamera");
    mainCamera = object != nullptr ? object->Get<Engine::Camera>() : nullptr;
    if (const auto* backdrop = mainCamera != nullptr ? object->FindInChildren<Engine::SpriteRenderer>() : nullptr) {
        backdrop->Owner().GetOrAdd<SpriteFull>()->Init(mainCamera, backdrop->Owner().LocalPosition().z);
    }
}

void SituationTLManager::FindSplash() {
    const Engine::SceneObject* model = SituationDirector()->Resolve("/Main/mod_shapan");
    splashAnim = model != nullptr ? model->Get<Engine::ClipPlayer>() : nullptr;
    if (splashAnim == nullptr) {
        return;
    }
    splashAnim->SetPlayOnStart(false);
    splashAnim->Stop();
    if (Engine::ClipState* clip = splashAnim->DefaultState()) {
        splashAniName = clip->Name();
        // Rests at its last frame, because on a return from a battle Init is not called and the
        // model has to look as it does after the splash.
        clip->SetTime(clip->Length());
    }
}

void SituationTLManager::OnStart() {
    if (mainCamera != nullptr) {
        RefreshTextLookAtTarget(&mainCamera->Owner());
    }
}

void SituationTLManager::OnDestroy() {
    StopListening();
    TimelinePlay.Clear();
    TimelineStop.Clear();
    SplashComplete.Clear();
    CampaignTimeline::OnDestroy();
}

void SituationTLManager::RefreshTextLookAtTarget(Engine::SceneObject* target) {
    for (const auto& tool : lookAtTartgetTools) {
        if (tool != nullptr) {
            tool->SetTarget(target);
        }
    }
}

void SituationTLManager::Init() {
    if (Engine::ClipState* clip = splashAnim != nullptr ? splashAnim->State(splashAniName) : nullptr) {
        clip->SetTime(0);
        splashAnim->Play();
        // The event is timed by the clip's length, not reported by the player.
        CallLater(clip->Length(), [this] { SplashComplete.Raise(); });
    }
}

void SituationTLManager::OnEnter() {
    SituationDirector()->Stopped.Add(this, &SituationTLManager::OnDirectorStopped);
}

void SituationTLManager::OnDirectorStopped(Engine::Director&) {
    TimelineStop.Raise();
}

void SituationTLManager::StopListening() {
    if (Engine::Director* director = SituationDirector()) {
        director->Stopped.RemoveAll(this);
    }
}

void SituationTLManager::OnLeave() {
    // Listening ends before the stop, so that this stop is not raised as the timeline's end.
    StopListening();
    if (Engine::Director* director = SituationDirector()) {
        director->Stop();
    }
    StopAudio();
}

double SituationTLManager::OnRestoreBattle() {
    // From here on a stop goes unreported, so the change of scene is not mistaken for the
    // timeline's end.
    StopListening();
    return SituationDirector()->Time();
}

void SituationTLManager::OnRelease() {
    if (Engine::Camera* camera = std::exchange(mainCamera, nullptr)) {
        camera->SetEnabled(false);
    }
}

void SituationTLManager::MoveToScenePoint(int index, const Base::Action& callback, float lastTime) {
    MoveTo(ScenePoints(), index, callback, lastTime);
}

void SituationTLManager::MoveToTimePoint(int index, const Base::Action& callback, float lastTime) {
    MoveTo(TimePoints(), index, callback, lastTime);
}

void SituationTLManager::MoveToArmyPoint(int index, const Base::Action& callback, float lastTime) {
    MoveTo(ArmyPoints(), index, callback, lastTime);
}

void SituationTLManager::MoveTo(const Points& points, int index, const Base::Action& callback, float lastTime) {
    // An index outside the family, such as 5 among five points, leaves the timeline as it is. The
    // callback still runs, as the caller clears its moving state there.
    if (index >= 0 && index < std::ssize(points)) {
        // A changed selection counts only from a fresh play, so a running timeline is stopped
        // first. The time is set after that stop, and the agents are moved along with it.
        SituationDirector()->Stop();
        StopAudio();
        SetTimelineTime(lastTime);
        Select(*points[index]);
    }
    callback();
}

void SituationTLManager::PlayTimeline() {
    SituationDirector()->Play();
    TimelinePlay.Raise();
}

void SituationTLManager::ShowFPS(bool isOn) {
    FPSDisplay::Show(Owner(), isOn);
}

} // namespace GM
