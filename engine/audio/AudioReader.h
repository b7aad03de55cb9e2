#pragma once

#include "engine/audio/MediaTrack.h"

#include <span>
#include <vector>

struct SwrContext;

namespace Engine {

class AudioClip;

/// Decodes a clip a piece at a time. It may outlive the clip, and may be used on any one thread.
class AudioReader {
public:
    /// The first sample read is the one at `seconds`.
    explicit AudioReader(const AudioClip& clip, double seconds = 0);

    /// Fills `samples`, the clip's channels interleaved, and returns how many it wrote: fewer only at the end.
    std::size_t Read(std::span<float> samples);

private:
    struct ConverterDeleter {
        void operator()(SwrContext* converter) const;
    };

    /// False at the end.
    bool DecodeFrame();

    TrackDecoder m_Decoder;
    std::unique_ptr<SwrContext, ConverterDeleter> m_Converter;
    int m_SampleRate;
    int m_Channels;
    double m_Start;
    std::vector<float> m_Decoded;
    std::size_t m_Taken = 0;
};

} // namespace Engine
