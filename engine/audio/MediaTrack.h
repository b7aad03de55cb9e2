#pragma once

#include "base/Bytes.h"

#include <memory>
#include <vector>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;

namespace Engine {

/// Frees whatever FFmpeg allocated.
struct MediaDeleter {
    void operator()(AVCodecContext* context) const;
    void operator()(AVCodecParameters* parameters) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
};
template <class T>
using MediaPointer = std::unique_ptr<T, MediaDeleter>;

enum class TrackKind { Sound, Picture };

/// The sound or the pictures of a media file, taken out of their container but still compressed. Holding every packet
/// makes the length exact and a seek a binary search. Never changes, so threads may share it.
class MediaTrack {
public:
    /// Reads Ogg, MP3, WAV, MP4 or WebM. None when the file has no track of that kind; throws Base::Error when it is
    /// in no such format, damaged or cut short.
    [[nodiscard]] static std::shared_ptr<const MediaTrack> Read(Base::ByteView file, TrackKind kind);

    /// Seconds.
    [[nodiscard]] double Length() const { return m_Length; }
    [[nodiscard]] const AVCodecParameters& Parameters() const { return *m_Parameters; }

private:
    friend class TrackDecoder;

    /// Seconds from the start of the track.
    [[nodiscard]] double Seconds(std::int64_t timestamp) const;

    MediaPointer<AVCodecParameters> m_Parameters;
    std::vector<MediaPointer<AVPacket>> m_Packets;
    int m_TickNumerator = 1;
    int m_TickDenominator = 1;
    std::int64_t m_FirstTimestamp = 0;
    double m_Length = 0;
};

/// One position in a track, decoding forwards from there.
class TrackDecoder {
public:
    /// Decoding starts at the last key packet that begins no later than `seconds`. Throws Base::Error when there is
    /// no decoder for the track.
    explicit TrackDecoder(std::shared_ptr<const MediaTrack> track, double seconds = 0);

    /// The next frame, valid until the next call; none at the end. Damaged packets are skipped.
    [[nodiscard]] const AVFrame* Next();

    /// When the frame that Next returned begins, in seconds.
    [[nodiscard]] double FrameTime() const;

private:
    std::shared_ptr<const MediaTrack> m_Track;
    MediaPointer<AVCodecContext> m_Context;
    MediaPointer<AVFrame> m_Frame;
    std::size_t m_NextPacket = 0;
};

} // namespace Engine
