#pragma once

#include "engine/scene/Runtime.h"

#include <vector>

namespace Engine {

class AudioDevice;
class AudioListener;
class AudioSource;

enum class AudioOutput {
    /// Nothing is decoded or mixed; sources only count the frames' time. Costs next to nothing.
    Silent,
    SoundCard,
    /// Every frame mixes exactly as much sound as it lasted, for TakeMix to read.
    Loopback,
};

/// Where the sources' sound goes: `Use<Audio>().SetOutput(AudioOutput::SoundCard)`. It starts silent.
class Audio final : public Service {
public:
    static constexpr int kMixRate = 48'000;

    Audio();
    ~Audio() override;

    /// May be changed at any time; sources go on from where they are. Without a sound card, or once that is unplugged,
    /// it logs a warning and is silent.
    void SetOutput(AudioOutput output);
    [[nodiscard]] AudioOutput Output() const { return m_Output; }

    /// What the loopback has mixed since the last call, left and right interleaved.
    [[nodiscard]] std::vector<float> TakeMix();

    void OnPhase(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void MixLoopback(double seconds);

    AudioOutput m_Output = AudioOutput::Silent;
    std::unique_ptr<AudioDevice> m_Device;
    /// Those that are enabled; each adds and removes itself.
    std::vector<AudioSource*> m_Sources;
    std::vector<AudioListener*> m_Listeners;
    std::vector<float> m_Mix;
    /// The part of a sample frame that the loopback still owes.
    double m_Owed = 0;
};

} // namespace Engine
