/*
 * Drives one Evaluation of a timeline from the animation clock. Play makes it and shows the
 * starting time, Step advances and evaluates it, and EndPlay takes it down. Hooks may call back
 * into the director, so the methods hold their own shared pointer to the evaluation and update the
 * members before they call it.
 */
#include "engine/timeline/Director.h"

#include "engine/animation/AnimationClock.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Evaluation.h"

namespace Engine {

void Director::DeclareFields(Base::Fields& fields) {
    fields("timeline", m_Timeline);
    fields("playOnStart", m_PlayOnStart);
}

void Director::OnEnable() {
    AnimationClock::Add(this, {this, &Director::Step});
    if (m_PlayOnStart) {
        Play();
    }
}

void Director::OnDisable() {
    AnimationClock::Remove(this);
    EndPlay();
}

void Director::Play() {
    if (!m_Evaluation && m_Timeline) {
        m_Evaluation = std::make_shared<Evaluation>(*this, m_Timeline);
        m_IsFirstFrame = true;
        SetTime(m_Time);
    }
    Resume();
}

void Director::Pause() {
    SetRunning(PlayState::Paused);
}

void Director::Resume() {
    SetRunning(PlayState::Playing);
}

void Director::SetRunning(PlayState state) {
    if (const auto evaluation = m_Evaluation) {
        m_State = state;
        evaluation->SetRunning(state == PlayState::Playing);
    }
}

void Director::Stop() {
    if (EndPlay()) {
        Stopped.Raise(*this);
    }
}

bool Director::EndPlay() {
    // The members are reset before End runs its hooks, so a hook that calls Stop finds nothing to
    // end and Stopped is not raised twice.
    const double time = std::exchange(m_Time, 0);
    const auto evaluation = std::exchange(m_Evaluation, nullptr);
    m_State = PlayState::Stopped;
    if (evaluation) {
        evaluation->End(time);
    }
    return evaluation != nullptr;
}

void Director::SetTime(double seconds) {
    // The comparison also turns NaN into 0.
    m_Time = seconds > 0 ? seconds : 0;
    if (const auto evaluation = m_Evaluation) {
        evaluation->Show(m_Time);
    }
}

SceneObject* Director::Resolve(std::string_view path) const {
    if (!path.starts_with('/')) {
        return path.empty() ? &Owner() : Owner().Find(path);
    }
    return Owner().GetScene() != nullptr ? Owner().GetScene()->Holder().Find(path.substr(1)) : nullptr;
}

void Director::Step(float seconds) {
    if (m_State != PlayState::Playing) {
        return;
    }
    const auto evaluation = m_Evaluation;
    // Playing from 0.5 with frames of 0.02 evaluates 0.5 first and then 0.52.
    const float step = std::exchange(m_IsFirstFrame, false) ? 0 : seconds;
    m_Time += step;
    evaluation->Evaluate({m_Time, step});
    // Reads m_Time afresh, so that a seek made by a hook is what gets shown.
    evaluation->Show(m_Time);
    // A hook may have stopped, paused or restarted the director; only the same play, still
    // running, may end here.
    if (evaluation == m_Evaluation && m_State == PlayState::Playing && m_Time >= evaluation->Duration()) {
        Stop();
    }
}

} // namespace Engine
