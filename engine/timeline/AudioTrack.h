#pragma once

#include "engine/timeline/Track.h"

namespace Engine {

class AudioClip;

/// Sounds its clips in step with the playhead.
class AudioTrack final : public Track {
public:
    /// The sound of one of this track's clips; null when it names none.
    [[nodiscard]] static const std::shared_ptr<AudioClip>& SoundOf(const TimelineClip& clip);

private:
    [[nodiscard]] std::unique_ptr<ClipAsset> NewClipAsset() const override;
};

} // namespace Engine
