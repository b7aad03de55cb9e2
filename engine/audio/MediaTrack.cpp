/*
 * Takes one audio or video stream out of a media file in memory and decodes it on demand with
 * FFmpeg. MediaTrack::Read opens the bytes through a Container, copies out the codec parameters
 * and time base, and collects the stream's packets while working out the length. It then tests the
 * result by decoding a first frame. After that the container is gone, and each TrackDecoder walks
 * the shared packets with its own codec context and index.
 */
#include "engine/audio/MediaTrack.h"

#include "base/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <numeric>

namespace Engine {
namespace {

/// Formats that hold all their data themselves. Playlists and the like would let a file name other files to open.
constexpr const char* kFormats = "ogg,mp3,wav,mov,matroska";

// FFmpeg reports failure as a negative number; zero and above pass.
void Check(int result, const char* what) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(result, reason, sizeof reason);
        throw Base::Error(std::string(what) + ": " + reason);
    }
}

/// A container opened over bytes in memory.
class Container {
public:
    // FFmpeg keeps the pointer to this object for its callbacks, so a container must stay at its
    // address while it is in use.
    explicit Container(Base::ByteView file) : m_File(file) {
        constexpr int kBufferSize = 32 * 1024;
        m_Io.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, this, &Read,
                                      nullptr, &Seek));
        AVFormatContext* format = avformat_alloc_context();
        format->pb = m_Io.get();
        format->format_whitelist = av_strdup(kFormats);
        Check(avformat_open_input(&format, "", nullptr, nullptr), "not a sound or video file that can be read");
        // Owned only from here on, because avformat_open_input frees the context itself when it
        // fails.
        m_Format.reset(format);
        Check(avformat_find_stream_info(format, nullptr), "the file is damaged");
    }

    [[nodiscard]] AVFormatContext* Format() const { return m_Format.get(); }

private:
    struct Closer {
        void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
        void operator()(AVIOContext* io) const {
            // The buffer is taken from the context, since FFmpeg may have replaced the one first
            // allocated, and avio_context_free leaves it alone.
            av_free(io->buffer);
            avio_context_free(&io);
        }
    };

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<Container*>(opaque);
        // Seek may have put the position beyond the end, which reads as the end of the file.
        if (self.m_Position >= std::ssize(self.m_File)) {
            return AVERROR_EOF;
        }
        const auto count = std::min<std::int64_t>(size, std::ssize(self.m_File) - self.m_Position);
        std::copy_n(self.m_File.begin() + self.m_Position, count, buffer);
        self.m_Position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<Container*>(opaque);
        // A question about the size, which must not move the position.
        if (whence == AVSEEK_SIZE) {
            return std::ssize(self.m_File);
        }
        // Only absolute positions are served; the force flag is masked off because it makes no
        // difference in memory.
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) {
            return AVERROR(EINVAL);
        }
        return self.m_Position = offset;
    }

    Base::ByteView m_File;
    std::int64_t m_Position = 0;
    // Declared before the format context so that it is destroyed after it: closing the format must
    // still find its input.
    std::unique_ptr<AVIOContext, Closer> m_Io;
    std::unique_ptr<AVFormatContext, Closer> m_Format;
};

/// Ogg states no length, so a file cut short would pass for a shorter sound. A whole one is an unbroken run of pages
/// of which the last is marked as such.
bool IsWholeOgg(Base::ByteView file) {
    constexpr std::size_t kHeaderSize = 27;
    constexpr std::uint8_t kLastPage = 4;
    bool ended = false;
    while (file.size() >= kHeaderSize && Base::AsText(file).starts_with("OggS")) {
        const std::size_t segments = file[kHeaderSize - 1];
        if (file.size() < kHeaderSize + segments) {
            return false;
        }
        const Base::ByteView sizes = file.subspan(kHeaderSize, segments);
        // A page is its header, a table of segment sizes and the segments. Two segments of 255 and
        // 10 bytes give 27 + 2 + 265 = 294. The start value is a size_t, so the sum is not held in
        // a byte.
        const std::size_t pageSize = std::accumulate(sizes.begin(), sizes.end(), kHeaderSize + segments);
        if (file.size() < pageSize) {
            return false;
        }
        // Each page overwrites the answer, so only the last one counts; a file without pages is
        // not whole.
        ended = (file[5] & kLastPage) != 0;
        file = file.subspan(pageSize);
    }
    return ended;
}

/// Samples that the encoder added before (field 0) or after (field 1) the sound, in seconds.
double Padding(const AVPacket& packet, int field, int sampleRate) {
    std::size_t size = 0;
    const std::uint8_t* data = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    // The side data starts with two little-endian 32-bit counts, hence 4 bytes per field and at
    // least 8 in all. A count of 480 at 48000 Hz is 0.01 seconds.
    return data != nullptr && size >= 8 && sampleRate > 0 ? AV_RL32(data + 4 * field) / double(sampleRate) : 0;
}

} // namespace

// The FFmpeg functions want the address of a pointer, to clear it; here that is the parameter, a
// copy.
void MediaDeleter::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}
void MediaDeleter::operator()(AVCodecParameters* parameters) const {
    avcodec_parameters_free(&parameters);
}
void MediaDeleter::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void MediaDeleter::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

std::shared_ptr<const MediaTrack> MediaTrack::Read(Base::ByteView file, TrackKind kind) {
    // The log level belongs to the whole process, so it is set once, even when several threads
    // read files.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    if (Base::AsText(file).starts_with("OggS") && !IsWholeOgg(file)) {
        throw Base::Error("the file is damaged or cut short");
    }
    const Container container(file);
    const AVMediaType type = kind == TrackKind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    const int index = av_find_best_stream(container.Format(), type, -1, -1, nullptr, 0);
    if (index < 0) {
        return nullptr;
    }
    const AVStream& stream = *container.Format()->streams[index];

    auto track = std::make_shared<MediaTrack>();
    track->m_Parameters.reset(avcodec_parameters_alloc());
    Check(avcodec_parameters_copy(track->m_Parameters.get(), stream.codecpar), "the file is damaged");
    track->m_TickNumerator = stream.time_base.num;
    track->m_TickDenominator = stream.time_base.den;
    // A negative start counts as 0, so what lies before zero gets negative times instead of
    // shifting the whole track.
    track->m_FirstTimestamp = stream.start_time == AV_NOPTS_VALUE ? 0 : std::max<std::int64_t>(stream.start_time, 0);

    while (true) {
        MediaPointer<AVPacket> packet(av_packet_alloc());
        const int result = av_read_frame(container.Format(), packet.get());
        if (result == AVERROR_EOF) {
            break;
        }
        Check(result, "the file is damaged");
        if (packet->stream_index != index) {
            continue;
        }
        if (packet->pts != AV_NOPTS_VALUE) {
            // Ogg takes the padding out of the last packet's duration itself; where that leaves less than nothing,
            // FFmpeg reports it as an unsigned 32-bit number.
            const bool padded = stream.codecpar->codec_id == AV_CODEC_ID_MP3;
            // The cast brings back the sign: 4294967096 becomes -200 ticks, and the end moves to
            // before the packet's timestamp.
            const double end =
                track->Seconds(packet->pts) + static_cast<std::int32_t>(packet->duration) * av_q2d(stream.time_base);
            const double padding = padded ? Padding(*packet, 1, stream.codecpar->sample_rate) : 0;
            // The largest end wins, since packets with reordered pictures are not stored in the
            // order they are shown.
            track->m_Length = std::max(track->m_Length, end - padding);
        }
        track->m_Packets.push_back(std::move(packet));
    }

    constexpr double kLengthTolerance = 0.25;
    // A duration guessed from the bit rate proves nothing about missing data, so it is not held
    // against the packets.
    const bool stated = stream.duration != AV_NOPTS_VALUE &&
                        container.Format()->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    // With a stated 10 seconds, packets that end at 9.8 pass, and those that end at 9.7 count as
    // cut short.
    if (track->m_Length <= 0 ||
        (stated && track->m_Length + kLengthTolerance < double(stream.duration) * av_q2d(stream.time_base))) {
        throw Base::Error("the file is damaged or cut short");
    }
    if (TrackDecoder(track).Next() == nullptr) {
        throw Base::Error("nothing in the file can be decoded");
    }
    return track;
}

// With ticks of 1/1000 and a first timestamp of 500, timestamp 2000 is 1.5 seconds.
double MediaTrack::Seconds(std::int64_t timestamp) const {
    return (double(timestamp) - double(m_FirstTimestamp)) * m_TickNumerator / m_TickDenominator;
}

TrackDecoder::TrackDecoder(std::shared_ptr<const MediaTrack> track, double seconds)
    : m_Track(std::move(track)), m_Frame(av_frame_alloc()) {
    const AVCodec* codec = avcodec_find_decoder(m_Track->Parameters().codec_id);
    if (codec == nullptr) {
        throw Base::Error(std::string("there is no decoder for ") + avcodec_get_name(m_Track->Parameters().codec_id));
    }
    m_Context.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(m_Context.get(), &m_Track->Parameters()), "the file is damaged");
    // Packets carry times in the track's ticks, and the decoder has to know their unit before it
    // is opened.
    m_Context->pkt_timebase = {m_Track->m_TickNumerator, m_Track->m_TickDenominator};
    Check(avcodec_open2(m_Context.get(), codec, nullptr), "the file is damaged");

    if (seconds > 0) {
        const auto& packets = m_Track->m_Packets;
        // Searches by decoding time, which rises in stored order where presentation time may not.
        // With key packets at 0, 2 and 4 seconds, a seek to 3 starts at 2, so the first frames can
        // begin before the time asked for. Without an earlier key packet it starts at the first
        // packet.
        auto start = std::partition_point(packets.begin(), packets.end(),
                                          [&](const auto& packet) { return m_Track->Seconds(packet->dts) <= seconds; });
        // Decoding begins at the last key packet at or before the time.
        while (start != packets.begin()) {
            --start;
            if (((*start)->flags & AV_PKT_FLAG_KEY) != 0) {
                break;
            }
        }
        m_NextPacket = static_cast<std::size_t>(start - packets.begin());
    }
}

const AVFrame* TrackDecoder::Next() {
    const auto& packets = m_Track->m_Packets;
    // Frames are fetched before another packet is sent, because one packet can yield several
    // frames or none.
    while (avcodec_receive_frame(m_Context.get(), m_Frame.get()) < 0) {
        if (m_NextPacket > packets.size()) {
            return nullptr;
        }
        // No packet asks for the frames that the decoder still holds back.
        avcodec_send_packet(m_Context.get(), m_NextPacket < packets.size() ? packets[m_NextPacket].get() : nullptr);
        // Counts one past the packets: with three, index 3 sends the null that starts draining,
        // and 4 means it was sent, so the next failure to receive is the end.
        ++m_NextPacket;
    }
    return m_Frame.get();
}

double TrackDecoder::FrameTime() const {
    // Falls back on FFmpeg's own estimate for a frame without a timestamp.
    return m_Track->Seconds(m_Frame->pts != AV_NOPTS_VALUE ? m_Frame->pts : m_Frame->best_effort_timestamp);
}

} // namespace Engine
