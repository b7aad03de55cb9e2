#include "engine/audio/AudioDevice.h"

#include "base/Error.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/error.h>

namespace Engine {
namespace {

/// ALSA prints each failed step of its search for a card on standard error, where the audio says itself that there is
/// none. OpenAL Soft, at a higher ALSOFT_LOGLEVEL, still tells why.
// NOLINTNEXTLINE(cert-dcl50-cpp): ALSA's handler type is a C variadic function.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    bool Start(ALCdevice* opened, const ALCint* attributes) {
        device = opened;
        context = device != nullptr ? alcCreateContext(device, attributes) : nullptr;
        if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
            return false;
        }
        // Each source works out its own loudness from its distance.
        alDistanceModel(AL_NONE);
        return true;
    }
};

AudioDevice::AudioDevice() : m_Handles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
    if (m_Handles->context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Handles->context);
    }
    if (m_Handles->device != nullptr) {
        alcCloseDevice(m_Handles->device);
    }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenCard() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    snd_lib_error_set_handler(&IgnoreAlsaError);
    std::unique_ptr<AudioDevice> card(new AudioDevice);
    return card->m_Handles->Start(alcOpenDevice(nullptr), attributes) ? std::move(card) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    std::unique_ptr<AudioDevice> loopback(new AudioDevice);
    if (!loopback->m_Handles->Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) {
        throw Base::Error("The loopback sound device cannot be opened");
    }
    return loopback;
}

void AudioDevice::Mix(std::span<float> samples) {
    if (!samples.empty()) {
        alcRenderSamplesSOFT(m_Handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }
}

bool AudioDevice::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(m_Handles->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

} // namespace Engine
