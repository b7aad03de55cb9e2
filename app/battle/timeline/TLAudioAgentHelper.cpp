/*
 * Maps timeline seconds onto an audio source: OnUpdate starts and stops playback as the playhead
 * enters and leaves the span, while SetTime and Resume move the position inside the sound.
 */
#include "app/battle/timeline/TLAudioAgentHelper.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace GM {

void TLAudioAgentHelper::OnCreate() {
    source = Owner().Add<Engine::AudioSource>();
    source->SetPlayOnEnable(false);
}

bool TLAudioAgentHelper::HasClip() const {
    return source != nullptr && source->Clip();
}

void TLAudioAgentHelper::Init(std::shared_ptr<Engine::AudioClip> clip, double tlStart, double tlEnd, double clipStart) {
    source->SetClip(std::move(clip));
    tl_Start = tlStart;
    tl_End = tlEnd;
    clip_Start = clipStart;
    source->SetTime(static_cast<float>(clip_Start));
}

void TLAudioAgentHelper::Stop() {
    if (HasClip()) {
        source->Stop();
        source->SetTime(static_cast<float>(clip_Start));
    }
}

void TLAudioAgentHelper::Pause(double point) {
    if (HasClip() && tl_Start <= point && point <= tl_End) {
        source->Pause();
    }
}

void TLAudioAgentHelper::Resume(double point) {
    if (HasClip() && tl_Start <= point && point <= tl_End) {
        SetTime(point);
        source->UnPause();
    }
}

void TLAudioAgentHelper::SetTime(double point) {
    if (HasClip() && point < tl_End) {
        // With a span from 10 to 20 and a clip_Start of 3, point 14 gives second 7 of the sound,
        // and point 5 gives 3, as the time before the span is clamped to 0.
        source->SetTime(static_cast<float>(std::max(point - tl_Start, 0.0) + clip_Start));
    }
}

void TLAudioAgentHelper::OnUpdate(double tlCurTime) {
    const bool inside = tl_Start <= tlCurTime && tlCurTime < tl_End;
    // Acts only on a change, so a sound that already plays isn't started anew in each frame.
    if (!HasClip() || inside == source->IsPlaying()) {
        return;
    }
    if (inside) {
        source->Play();
    } else {
        source->Stop();
    }
}

} // namespace GM
