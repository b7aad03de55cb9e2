#pragma once

#include <memory>
#include <span>

namespace Engine {

/// The open OpenAL device and its context. One at a time; every AudioVoice goes before it does.
class AudioDevice {
public:
    /// None when there is no sound card.
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenCard();
    /// A device that mixes only when Mix asks it to. Throws Base::Error when it cannot be made.
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Loopback only: the next samples of the mix, left and right interleaved.
    void Mix(std::span<float> samples);

    /// False once the sound card has been unplugged.
    [[nodiscard]] bool IsConnected() const;

private:
    struct Handles;

    AudioDevice();

    std::unique_ptr<Handles> m_Handles;
};

} // namespace Engine
