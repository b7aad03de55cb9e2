#pragma once

#include "engine/audio/AudioReader.h"

#include <deque>
#include <optional>

namespace Engine {

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    /// -1 is left, 1 right.
    float pan = 0;
};

/// A clip on its way to the open device, decoded a few seconds ahead of what is heard.
class AudioVoice {
public:
    /// Starts at once, `seconds` into the clip.
    AudioVoice(std::shared_ptr<const AudioClip> clip, double seconds, bool loop, const VoiceSettings& settings);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Apply(const VoiceSettings& settings);

    /// Decodes further ahead. False once the whole clip has been heard.
    bool Feed();

    /// Seconds into the clip of what is being heard.
    [[nodiscard]] double Time() const;

private:
    struct Block {
        unsigned buffer;
        int frames;
    };

    void QueueBlock();
    void DropPlayedBlocks();

    std::shared_ptr<const AudioClip> m_Clip;
    /// None once the end has been decoded.
    std::optional<AudioReader> m_Reader;
    bool m_Loop;
    unsigned m_Source = 0;
    std::deque<Block> m_Queue;
    /// Seconds into the clip of the first queued block, not wrapped by looping.
    double m_QueueStart;
};

} // namespace Engine
