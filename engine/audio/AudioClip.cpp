/*
 * Wraps a compressed sound track as an asset. Decode finds the track in the file's bytes, and the
 * constructor refuses parameters out of range, so whoever holds a clip can rely on its rate and
 * channel count.
 */
#include "engine/audio/AudioClip.h"

#include "base/Error.h"
#include "engine/audio/MediaTrack.h"

extern "C" {
#include <libavcodec/codec_par.h>
}

#include <algorithm>

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Decode(Base::ByteView file) {
    auto track = MediaTrack::Read(file, TrackKind::Sound);
    if (!track) {
        throw Base::Error("the file holds no sound");
    }
    return std::make_shared<AudioClip>(std::move(track));
}

AudioClip::AudioClip(std::shared_ptr<const MediaTrack> track) : m_Track(std::move(track)) {
    if (SampleRate() < 4'000 || SampleRate() > 384'000 || Channels() < 1) {
        throw Base::Error("the sound has an impossible sample rate or no channel");
    }
}

double AudioClip::ExactLength() const {
    return m_Track->Length();
}

int AudioClip::SampleRate() const {
    return m_Track->Parameters().sample_rate;
}

int AudioClip::Channels() const {
    // A track of six channels gives 2, which is also what AudioReader converts it to.
    return std::min(m_Track->Parameters().ch_layout.nb_channels, 2);
}

} // namespace Engine
