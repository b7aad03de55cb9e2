/*
 * Keeps a source's play state and clock, and a voice while it is heard. Each frame Audio calls
 * Sound on playing sources, then Advance on all, which takes the time from the voice or counts it
 * when there is none. Changing the time or the loop drops the voice, and the next Sound builds
 * another from m_Time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float kHighestPitch = 3;
constexpr float kSpeedOfSound = 343;

// Inverse gives 1 within 1 unit and 0.25 at 4, and falls no further beyond maxDistance. Custom
// gives 0.25 at half of maxDistance, the square of 0.5.
float Attenuation(AudioRolloff rolloff, float distance, float maxDistance) {
    if (rolloff == AudioRolloff::Inverse) {
        return 1 / std::max(std::min(distance, maxDistance), 1.0F);
    }
    const float nearness = 1 - Clamp01(distance / maxDistance);
    return nearness * nearness;
}

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_Clip && m_State != State::Stopped) {
        Stop();
    }
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveAndEnabled()) {
        return;
    }
    if (IsPlaying() && !m_TimeWasSet) {
        m_Time = 0;
    }
    m_Voice.reset();
    // With no earlier distance, the first frame has no Doppler shift.
    m_LastDistance.reset();
    m_State = State::Playing;
}

void AudioSource::Stop() {
    m_Voice.reset();
    m_State = State::Stopped;
    m_Time = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        m_Voice.reset();
        m_State = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (IsPaused()) {
        Play();
    }
}

void AudioSource::SetTime(float seconds) {
    m_Voice.reset();
    // NaN fails the comparison, so it becomes 0 like a negative or infinite time.
    m_Time = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    m_TimeWasSet = true;
}

void AudioSource::SetLoop(bool loop) {
    if (std::exchange(m_Loop, loop) != loop) {
        m_Voice.reset();
    }
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch > 0 ? std::min(pitch, kHighestPitch) : 0;
}

void AudioSource::SetPan(float pan) {
    m_Pan = std::clamp(pan, -1.0F, 1.0F);
}

void AudioSource::SetPriority(int priority) {
    m_Priority = std::clamp(priority, 0, 256);
}

void AudioSource::DeclareFields(Base::Fields& fields) {
    // Clip and loop go through copies because their setters compare with the member to see whether
    // playback must change. Read straight into the members, a change would go unnoticed and the
    // old voice would play on.
    auto clip = m_Clip;
    bool loop = m_Loop;
    fields("clip", clip);
    fields("playOnEnable", m_PlayOnEnable);
    fields("loop", loop);
    fields("mute", m_Mute);
    fields("volume", m_Volume);
    fields("pitch", m_Pitch);
    fields("pan", m_Pan);
    fields("priority", m_Priority);
    fields("spatialBlend", m_SpatialBlend);
    fields("maxDistance", m_MaxDistance);
    fields("dopplerLevel", m_DopplerLevel);
    fields("rolloff", m_Rolloff);
    SetClip(std::move(clip));
    SetLoop(loop);
    // Brings the values just read into range.
    SetVolume(m_Volume);
    SetPitch(m_Pitch);
}

void AudioSource::OnEnable() {
    Use<Audio>().m_Sources.push_back(this);
    if (m_PlayOnEnable && !IsPlaying()) {
        Play();
    }
}

void AudioSource::OnDisable() {
    std::erase(Use<Audio>().m_Sources, this);
    Stop();
}

void AudioSource::Sound(const Mat4& ears, float seconds, bool heard) {
    // A time at or past the end gets no voice; Advance then wraps it round or stops the source.
    if (!heard || m_Time >= m_Clip->ExactLength()) {
        m_Voice.reset();
    } else if (m_Voice) {
        m_Voice->Apply(SettingsFor(ears, seconds));
    } else {
        m_Voice = std::make_unique<AudioVoice>(m_Clip, m_Time, m_Loop, SettingsFor(ears, seconds));
    }
}

void AudioSource::Advance(float seconds) {
    m_TimeWasSet = false;
    if (m_Voice) {
        const bool more = m_Voice->Feed();
        m_Time = m_Voice->Time();
        if (!more) {
            Stop();
        }
    } else if (IsPlaying()) {
        // Unheard, 0.02 s at pitch 1.5 still moves the clock by 0.03 s. When looping, 10.5 s in a
        // clip of 10 s becomes 0.5.
        m_Time += double{seconds} * m_Pitch;
        if (m_Loop) {
            m_Time = std::fmod(m_Time, m_Clip->ExactLength());
        } else if (m_Time >= m_Clip->ExactLength()) {
            Stop();
        }
    }
}

VoiceSettings AudioSource::SettingsFor(const Mat4& ears, float seconds) {
    VoiceSettings settings{m_Mute ? 0 : m_Volume * (m_OutputGroup ? m_OutputGroup->Gain() : 1), m_Pitch, m_Pan};
    if (m_SpatialBlend > 0) {
        const Vec3 place = ears * Vec4(Owner().Position(), 1);
        const float distance = glm::length(place);
        settings.gain *= Lerp(1.0F, Attenuation(m_Rolloff, distance, m_MaxDistance), m_SpatialBlend);
        // The x of the unit direction serves as pan: 1 when the source is straight to the right.
        settings.pan = Lerp(m_Pan, Normalized(place).x, m_SpatialBlend);

        // A change of place faster than any vehicle is a cut from one view to another.
        const float speed = seconds > 0 ? (distance - m_LastDistance.value_or(distance)) / seconds : 0;
        if (std::abs(speed) < kSpeedOfSound / 3) {
            // Moving away at 34.3 units a second, at full level and blend, divides the pitch by
            // 1.1; coming closer at that speed divides it by 0.9. The floor of 0.5 limits the rise
            // to double.
            settings.pitch /= std::max(1 + speed * m_DopplerLevel * m_SpatialBlend / kSpeedOfSound, 0.5F);
        }
        // Kept even after a cut, so that only the one frame goes without the shift.
        m_LastDistance = distance;
    }
    return settings;
}

} // namespace Engine
