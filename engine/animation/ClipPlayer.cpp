/*
 * Plays one clip at a time: the clock's step advances the playing state, poses it and stops it at
 * its end. Each state keeps its own time and speed and ties its clip to the objects at its first
 * pose. m_Playing points into the vector of states, which therefore must not be refilled during
 * play.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationClock.h"

#include <algorithm>

namespace Engine {

ClipState::ClipState(ClipPlayer& player, std::shared_ptr<const Clip> clip)
    : m_Player(&player), m_Clip(std::move(clip)), m_Name(m_Clip->Name()) {}

void ClipState::SetTime(float seconds) {
    m_Time = seconds;
    // While another state plays, the time is only stored, so that two clips do not pose over each
    // other.
    if (m_Player->m_Playing == nullptr || m_Player->m_Playing == this) {
        PoseAfresh();
    }
}

void ClipState::PoseAfresh() {
    if (m_Binding) {
        // Other clips may have moved the same properties since this state last posed.
        m_Binding->Forget();
    }
    Pose();
}

void ClipState::Pose() {
    if (!m_Binding) {
        m_Binding.emplace(m_Player->Owner(), *m_Clip);
    }
    m_Binding->Pose(WrapTime(m_Clip->GetWrap(), m_Time, m_Clip->Length()));
}

bool ClipState::HasEnded() const {
    // Looping clips never end, nor does one at speed 0. Backwards, the end is time 0.
    return m_Clip->GetWrap() == Wrap::Once && ((m_Speed > 0 && Time() >= Length()) || (m_Speed < 0 && m_Time <= 0));
}

void ClipPlayer::DeclareFields(Base::Fields& fields) {
    fields("clips", m_Clips);
    fields("defaultClip", m_DefaultClip);
    fields("playOnStart", m_PlayOnStart);
    fields("culling", m_Culling);

    // Must come before the check of the names, which dereferences each clip.
    std::erase(m_Clips, nullptr);
    const auto isDefault = [&](const auto& clip) { return clip->Name() == m_DefaultClip; };
    if (!m_DefaultClip.empty() && std::none_of(m_Clips.begin(), m_Clips.end(), isDefault)) {
        throw Base::Error("defaultClip: '" + m_DefaultClip + "' is not among the clips");
    }
}

std::span<ClipState> ClipPlayer::States() {
    // Filled in one go before any pointer to a state is given out, as growing the vector could
    // move them.
    if (m_States.empty()) {
        for (const auto& clip : m_Clips) {
            m_States.emplace_back(*this, clip);
        }
    }
    return m_States;
}

ClipState* ClipPlayer::State(std::string_view name) {
    for (ClipState& state : States()) {
        if (state.Name() == name) {
            return &state;
        }
    }
    return nullptr;
}

ClipState* ClipPlayer::DefaultState() {
    if (!m_DefaultClip.empty()) {
        return State(m_DefaultClip);
    }
    return States().empty() ? nullptr : &States().front();
}

bool ClipPlayer::Start(ClipState* state) {
    if (state == nullptr) {
        return false;
    }
    // Starting the state that already plays keeps its time; any other is stopped and rewound
    // first.
    if (state != m_Playing) {
        Stop();
    }
    // An ended clip restarts from the opposite end: at speed -1 and length 2 it begins at 2. This
    // also covers a first backward start, as time 0 already counts as ended.
    if (state->HasEnded()) {
        state->m_Time = state->m_Speed > 0 ? 0 : state->m_Clip->Length();
    }
    m_Playing = state;
    state->PoseAfresh();
    return true;
}

void ClipPlayer::Stop() {
    if (m_Playing != nullptr) {
        // Only rewinds the time; the objects keep the pose they have.
        std::exchange(m_Playing, nullptr)->m_Time = 0;
    }
}

void ClipPlayer::OnEnable() {
    AnimationClock::Add(this, {this, &ClipPlayer::Step});
    if (m_PlayOnStart && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    AnimationClock::Remove(this);
    Stop();
}

void ClipPlayer::Step(float seconds) {
    ClipState* state = m_Playing;
    if (state == nullptr) {
        return;
    }
    state->m_Time += seconds * state->m_Speed;
    const bool ended = state->HasEnded();
    // The last pose is made even when culled, so a clip that ends unseen still leaves its objects
    // at the end. It has to precede Stop, which sets the time to 0.
    if (ended || !IsCulled(m_Culling, Owner())) {
        state->Pose();
    }
    // Compared again, so that if posing led to another clip being started, that one is not
    // stopped.
    if (ended && m_Playing == state) {
        Stop();
    }
}

} // namespace Engine
