/*
 * Drives the enabled sources once a frame, in the Settle phase, and owns the device they sound
 * through. Each playing source first makes, updates or drops its voice; then the loopback mixes,
 * if it is in use; then the sources' clocks advance.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int kMostVoices = 32;
/// A long frame is mixed in pieces of this many seconds, so that no voice runs dry in it.
constexpr double kLongestMix = 0.1;

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::SetOutput(AudioOutput output) {
    // Voices go before the device they play on. The sources keep their state and time, so the next
    // frame can give them new voices.
    for (AudioSource* source : m_Sources) {
        source->m_Voice.reset();
    }
    m_Device.reset();
    // Silent holds until a device is open, even if OpenLoopback throws.
    m_Output = AudioOutput::Silent;
    if (output != AudioOutput::Silent) {
        m_Device = output == AudioOutput::Loopback ? AudioDevice::OpenLoopback(kMixRate) : AudioDevice::OpenCard();
        if (m_Device) {
            m_Output = output;
        } else {
            Log::Warning("There is no sound card; running without sound");
        }
    }
}

std::vector<float> Audio::TakeMix() {
    return std::exchange(m_Mix, {});
}

void Audio::OnPhase(Phase phase) {
    if (phase != Phase::Settle) {
        return;
    }
    if (m_Output == AudioOutput::SoundCard && !m_Device->IsConnected()) {
        Log::Warning("The sound card has gone; running without sound");
        SetOutput(AudioOutput::Silent);
    }
    Mat4 ears(1);
    if (!m_Listeners.empty()) {
        const SceneObject& head = m_Listeners.back()->Owner();
        // Inverts the listener's place, leaving out scale: a point is first moved by the negative
        // position, then turned back.
        ears = glm::translate(glm::mat4_cast(glm::inverse(head.Rotation())), -head.Position());
    }
    if (m_Device && !std::ranges::is_sorted(m_Sources, {}, &AudioSource::Priority)) {
        // Priority 0 comes first and so gets a voice first. The stable sort keeps equals in order,
        // so the choice among them does not change from frame to frame.
        std::ranges::stable_sort(m_Sources, {}, &AudioSource::Priority);
    }
    int voices = m_Device ? kMostVoices : 0;
    for (AudioSource* source : m_Sources) {
        if (source->IsPlaying()) {
            // A source at pitch 0 uses up no voice. Of 40 playing at pitch 1, the first 32 are
            // heard.
            source->Sound(ears, Time::RealDelta(), source->Pitch() > 0 && voices-- > 0);
        }
    }

    double left = Time::RealDelta();
    // Runs once even for a frame of no length. A loopback frame of 0.25 s goes in pieces of 0.1,
    // 0.1 and 0.05.
    do {
        const double seconds = m_Output == AudioOutput::Loopback ? std::min(left, kLongestMix) : left;
        if (m_Output == AudioOutput::Loopback) {
            MixLoopback(seconds);
        }
        for (AudioSource* source : m_Sources) {
            source->Advance(static_cast<float>(seconds));
        }
        left -= seconds;
    } while (left > 0);
}

void Audio::MixLoopback(double seconds) {
    // Carries the rounding over: 0.01001 s is 480.48 frames, so 480 are mixed and 0.48 is owed;
    // the next such piece makes 480.96, mixes 481 and leaves -0.04.
    m_Owed += seconds * kMixRate;
    const auto frames = static_cast<std::size_t>(std::max(0L, std::lround(m_Owed)));
    m_Owed -= static_cast<double>(frames);
    m_Mix.resize(m_Mix.size() + 2 * frames);
    m_Device->Mix(std::span(m_Mix).last(2 * frames));
}

} // namespace Engine
