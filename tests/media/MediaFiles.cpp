/*
 * Makes small sound and video files with FFmpeg and measures tones in decoded sound. Writer
 * encodes each stream in full as it is added and holds the packets in memory; Finish then writes
 * them to a file in a temporary folder and reads it back as bytes. All streams must be added
 * before Finish, because the file's header describes them. Amplitude is the counterpart of Tone:
 * it tells how strongly a frequency is present in a mix.
 */
#include "tests/media/MediaFiles.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/audio/MediaTrack.h"
#include "tests/support/Folders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <complex>
#include <numbers>

namespace Testing {
namespace {

using Engine::MediaPointer;

constexpr int kRate = 48'000;

// FFmpeg reports failure as a negative number; zero and positive results are both success, as
// avformat_write_header may return either.
void Check(int result) {
    if (result < 0) {
        throw Base::Error("FFmpeg error " + std::to_string(result));
    }
}

class Writer {
public:
    explicit Writer(const std::string& name) : m_Path(m_Folder / name) {
        av_log_set_level(AV_LOG_QUIET);
        // With no format given, FFmpeg picks the container by the extension of the path.
        Check(avformat_alloc_output_context2(&m_Format, nullptr, nullptr, m_Path.c_str()));
    }
    ~Writer() { avformat_free_context(m_Format); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void AddSound(const char* codec, double seconds, const Wave& wave) {
        MediaPointer<AVCodecContext> encoder(avcodec_alloc_context3(avcodec_find_encoder_by_name(codec)));
        encoder->sample_rate = kRate;
        // One tick is one sample, so a frame's time stamp is simply the index of its first sample.
        encoder->time_base = {1, kRate};
        encoder->sample_fmt = codec == std::string("libopus") ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
        encoder->bit_rate = 96'000;
        av_channel_layout_default(&encoder->ch_layout, 1);
        Open(*encoder);
        const auto count = static_cast<int>(seconds * kRate);
        // The frame size is known only once Open has run. The last frame may be shorter: with a
        // size of 960, 2400 samples go in as 960, 960 and 480.
        for (int at = 0; at < count; at += encoder->frame_size) {
            const MediaPointer<AVFrame> frame(av_frame_alloc());
            frame->format = encoder->sample_fmt;
            frame->nb_samples = std::min(encoder->frame_size, count - at);
            frame->pts = at;
            av_channel_layout_default(&frame->ch_layout, 1);
            // Allocates by the format, sample count and channel layout, which must therefore be
            // set before it.
            Check(av_frame_get_buffer(frame.get(), 0));
            for (int i = 0; i < frame->nb_samples; ++i) {
                // With a single channel, the packed and the planar format lie in memory alike, so
                // this serves both. The time runs on from the start of the sound, which keeps the
                // wave unbroken between frames.
                reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(wave(double(at + i) / kRate));
            }
            Encode(*encoder, frame.get());
        }
        // A null frame tells the encoder that the input has ended, so that it gives out the
        // packets it still holds.
        Encode(*encoder, nullptr);
    }

    void AddPictures(double seconds) {
        constexpr int kPerSecond = 10;
        constexpr std::uint8_t kWhite[] = {235, 128, 128};
        constexpr std::uint8_t kRed[] = {81, 90, 240};
        constexpr std::uint8_t kBlue[] = {41, 240, 110};
        MediaPointer<AVCodecContext> encoder(avcodec_alloc_context3(avcodec_find_encoder_by_name("libx264")));
        encoder->width = 64;
        encoder->height = 48;
        encoder->pix_fmt = AV_PIX_FMT_YUV444P;
        encoder->time_base = {1, kPerSecond};
        encoder->thread_count = 1;
        Open(*encoder);
        // A part of a picture counts as a whole one: 1.25 seconds gives 13 pictures, of which 0 to
        // 9 have the red half and 10 to 12 the blue.
        for (int index = 0; index < seconds * kPerSecond; ++index) {
            const MediaPointer<AVFrame> frame(av_frame_alloc());
            frame->format = encoder->pix_fmt;
            frame->width = encoder->width;
            frame->height = encoder->height;
            frame->pts = index;
            Check(av_frame_get_buffer(frame.get(), 0));
            for (int plane = 0; plane < 3; ++plane) {
                // In this pixel format all three planes have the full size, so the same rows and
                // width do for each.
                for (std::ptrdiff_t y = 0; y < frame->height; ++y) {
                    const std::uint8_t* colour = y < frame->height / 2 ? kWhite : index < kPerSecond ? kRed : kBlue;
                    // Rows may be padded in memory, so the step from one to the next is the line
                    // size and not the width.
                    std::fill_n(frame->data[plane] + y * frame->linesize[plane], frame->width, colour[plane]);
                }
            }
            Encode(*encoder, frame.get());
        }
        Encode(*encoder, nullptr);
    }

    Base::Bytes Finish() {
        // Writing the header may change the time bases of the streams, so those in which the
        // packets were stamped are copied first.
        const std::vector<AVRational> ticks = [&] {
            std::vector<AVRational> result;
            for (const AVStream* stream : std::span(m_Format->streams, m_Format->nb_streams)) {
                result.push_back(stream->time_base);
            }
            return result;
        }();
        Check(avio_open(&m_Format->pb, m_Path.c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(m_Format, nullptr));
        for (const auto& packet : m_Packets) {
            const int stream = packet->stream_index;
            // If the container chose ticks of 1/10240 for the pictures, a stamp of 3 tenths
            // becomes 3072.
            av_packet_rescale_ts(packet.get(), ticks[stream], m_Format->streams[stream]->time_base);
            // The packets are queued stream by stream; this call puts them in order of time across
            // the streams.
            Check(av_interleaved_write_frame(m_Format, packet.get()));
        }
        Check(av_write_trailer(m_Format));
        // Closing writes out what is still buffered, so it must come before the file is read back.
        avio_closep(&m_Format->pb);
        return Base::File::ReadAll(m_Path);
    }

private:
    void Open(AVCodecContext& encoder) {
        // Asks for the codec's headers apart from the packets, and has to be set before the
        // encoder opens. The parameters are copied after that, when those headers exist.
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(&encoder, encoder.codec, nullptr));
        AVStream* stream = avformat_new_stream(m_Format, nullptr);
        stream->time_base = encoder.time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, &encoder));
    }

    void Encode(AVCodecContext& encoder, const AVFrame* frame) {
        Check(avcodec_send_frame(&encoder, frame));
        // One frame may yield no packet or several. A non-zero result normally means that the
        // encoder wants more input or is empty.
        for (MediaPointer<AVPacket> packet(av_packet_alloc()); avcodec_receive_packet(&encoder, packet.get()) == 0;
             packet.reset(av_packet_alloc())) {
            // Packets belong to the stream added last, so one stream must be encoded to its end
            // before the next is opened.
            packet->stream_index = static_cast<int>(m_Format->nb_streams) - 1;
            packet->duration = encoder.codec_type == AVMEDIA_TYPE_VIDEO ? 1 : packet->duration;
            m_Packets.push_back(std::move(packet));
        }
    }

    // Declared before the path, which is built from it while the members are initialised.
    TempFolder m_Folder;
    std::string m_Path;
    AVFormatContext* m_Format = nullptr;
    std::vector<MediaPointer<AVPacket>> m_Packets;
};

} // namespace

Wave Tone(double hertz) {
    return [=](double time) { return 0.5 * std::sin(2 * std::numbers::pi * hertz * time); };
}

Base::Bytes SoundFile(SoundFormat format, double seconds, const Wave& wave) {
    // In the order of SoundFormat, whose value is the index; a new format needs its encoder at the
    // same place.
    constexpr const char* kCodecs[] = {"libopus", "libvorbis", "libmp3lame"};
    Writer writer(format == SoundFormat::Mp3 ? "sound.mp3" : "sound.ogg");
    writer.AddSound(kCodecs[static_cast<int>(format)], seconds, wave);
    return writer.Finish();
}

Base::Bytes VideoFile(double seconds) {
    Writer writer("video.mp4");
    writer.AddPictures(seconds);
    writer.AddSound("aac", seconds, Tone(500));
    return writer.Finish();
}

// Multiplies the channel by a turning unit vector, so that other frequencies largely cancel out
// and the phase does not matter. A tone of amplitude 0.5 over 48000 frames sums to about 12000;
// the mix holds 96000 samples, and 4 * 12000 / 96000 is 0.5. This is most exact when whole periods
// fit, and the mix must not be empty.
double Amplitude(std::span<const float> mix, double hertz, int channel) {
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < mix.size() / 2; ++frame) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(frame) / kRate) * double(mix[2 * frame + channel]);
    }
    return 4 * std::abs(sum) / double(mix.size());
}

} // namespace Testing
