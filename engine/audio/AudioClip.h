#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

class MediaTrack;

/// A sound (.ogg, .mp3 or .wav). It stays compressed in memory and is decoded as it plays, however long it is.
class AudioClip final : public Asset {
public:
    /// Throws Base::Error for bytes that hold no sound, or are damaged or cut short.
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(Base::ByteView file);

    explicit AudioClip(std::shared_ptr<const MediaTrack> track);

    /// Seconds.
    [[nodiscard]] float Length() const { return static_cast<float>(ExactLength()); }
    [[nodiscard]] double ExactLength() const;
    [[nodiscard]] int SampleRate() const;
    /// 1 or 2; more are mixed down.
    [[nodiscard]] int Channels() const;

private:
    friend class AudioReader;

    std::shared_ptr<const MediaTrack> m_Track;
};

} // namespace Engine
