#pragma once

#include "engine/audio/MediaTrack.h"

struct SwsContext;

namespace Engine {

class Texture;

/// Decodes a video's pictures in order, as the time for each comes.
class VideoReader {
public:
    explicit VideoReader(std::shared_ptr<const MediaTrack> track);

    /// Puts the last picture that is due by `seconds` into the texture, unless that is the one it put there before.
    /// Throws Base::Error for a picture that cannot be converted.
    void Show(double seconds, Texture& target);

private:
    struct ScalerDeleter {
        void operator()(SwsContext* scaler) const;
    };

    void Convert(const AVFrame& frame, Texture& target);

    TrackDecoder m_Decoder;
    /// The first picture that has not been shown; null after the last.
    const AVFrame* m_Next;
    std::unique_ptr<SwsContext, ScalerDeleter> m_Scaler;
};

} // namespace Engine
