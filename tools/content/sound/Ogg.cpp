/*
 * Turns samples into an Opus file held in memory, and sound files back into samples, by way of
 * FFmpeg. For encoding, an opened encoder is given one frame of interleaved floats after another,
 * and the writer moves each finished packet into the Ogg container before the next frame comes.
 * Finishing drains the encoder, and only then are the bytes copied out. Decoding lets the engine's
 * own reader unpack the file, then resamples and mixes down to one channel in a single step.
 */
#include "tools/content/sound/Ogg.h"

#include "base/Error.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace Content {
namespace {

using Engine::MediaPointer;

// FFmpeg reports errors as negative numbers; zero and above are successes, some of them counts.
void Check(int result) {
    if (result < 0) {
        throw Base::Error("FFmpeg failed with error " + std::to_string(result));
    }
}

/// An Ogg file growing in memory.
class OggWriter {
public:
    // The encoder must be open already, as the stream's header is copied from it and written here.
    // It must also outlive the writer, which keeps only a reference.
    explicit OggWriter(AVCodecContext& encoder) : m_Encoder(encoder) {
        Check(avformat_alloc_output_context2(&m_Format, nullptr, "ogg", nullptr));
        m_Format->flags |= AVFMT_FLAG_BITEXACT; // No random serial number and no version text.
        Check(avio_open_dyn_buf(&m_Format->pb));
        Check(avcodec_parameters_from_context(avformat_new_stream(m_Format, nullptr)->codecpar, &encoder));
        Check(avformat_write_header(m_Format, nullptr));
    }
    // Closing the dynamic buffer hands its memory over, so it has to be freed separately from the
    // context.
    ~OggWriter() {
        std::uint8_t* data = nullptr;
        avio_close_dyn_buf(m_Format->pb, &data);
        av_free(data);
        avformat_free_context(m_Format);
    }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    // One frame may yield no packet or several, so this takes packets until the encoder has none
    // ready. A null frame tells it that the input has ended.
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(&m_Encoder, frame));
        const MediaPointer<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(&m_Encoder, packet.get()) == 0) {
            // The encoder counts in samples, but Ogg counts Opus in 1/48000 s: at 24 kHz, time 480
            // becomes 960.
            av_packet_rescale_ts(packet.get(), m_Encoder.time_base, m_Format->streams[0]->time_base);
            Check(av_write_frame(m_Format, packet.get()));
        }
    }

    // To be called once, after the last frame. The encoder's held-back packets must go in before
    // the trailer. The buffer still belongs to the context, so the result is a copy.
    Base::Bytes Finish() {
        Encode(nullptr);
        Check(av_write_trailer(m_Format));
        std::uint8_t* data = nullptr;
        const int size = avio_get_dyn_buf(m_Format->pb, &data);
        return {data, data + size};
    }

private:
    AVCodecContext& m_Encoder;
    AVFormatContext* m_Format = nullptr;
};

} // namespace

Base::Bytes EncodeOgg(const Sound& sound, int bitRate) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libopus");
    const MediaPointer<AVCodecContext> encoder(avcodec_alloc_context3(codec));
    encoder->sample_rate = sound.sampleRate;
    encoder->time_base = {1, sound.sampleRate};
    encoder->sample_fmt = AV_SAMPLE_FMT_FLT;
    encoder->bit_rate = bitRate;
    encoder->compression_level = 6; // Twice as fast as the best, and not told from it at these bit rates.
    encoder->flags |= AV_CODEC_FLAG_BITEXACT;
    av_channel_layout_default(&encoder->ch_layout, static_cast<int>(sound.channels.size()));
    Check(avcodec_open2(encoder.get(), codec, nullptr));

    OggWriter writer(*encoder);
    const std::int64_t length = std::ssize(sound.channels[0]);
    // The encoder sets its frame size when it is opened. The last frame is cut short, not padded:
    // with frames of 960, a sound of 2000 samples goes in as 960, 960 and 80.
    for (std::int64_t at = 0; at < length; at += encoder->frame_size) {
        const MediaPointer<AVFrame> frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLT;
        frame->pts = at;
        frame->nb_samples = static_cast<int>(std::min<std::int64_t>(encoder->frame_size, length - at));
        Check(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout));
        // Allocates by the format, sample count and layout, so these must be set before.
        Check(av_frame_get_buffer(frame.get(), 0));
        auto* out = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < frame->nb_samples; ++i) {
            // The format is packed, so channels alternate in one plane: left 0, right 0, left 1,
            // right 1.
            for (const Samples& channel : sound.channels) {
                *out++ = channel[at + i];
            }
        }
        writer.Encode(frame.get());
    }
    return writer.Finish();
}

Samples DecodeMono(Base::ByteView file, int sampleRate) {
    constexpr int kSpare = 256;
    const auto clip = Engine::AudioClip::Decode(file);
    // The length in seconds gives only an estimate, so there is room for some spare frames; what
    // Read returns decides how many are used.
    Samples decoded(static_cast<std::size_t>(clip->ExactLength() * clip->SampleRate() + kSpare) * clip->Channels());
    const int frames = static_cast<int>(Engine::AudioReader(*clip).Read(decoded)) / clip->Channels();

    AVChannelLayout from;
    AVChannelLayout to;
    av_channel_layout_default(&from, clip->Channels());
    av_channel_layout_default(&to, 1);
    SwrContext* converter = nullptr;
    Check(swr_alloc_set_opts2(&converter, &to, AV_SAMPLE_FMT_FLT, sampleRate, &from, AV_SAMPLE_FMT_FLT,
                              clip->SampleRate(), 0, nullptr));
    Samples samples(static_cast<std::size_t>(clip->ExactLength() * sampleRate) + kSpare);
    const auto* in = reinterpret_cast<const std::uint8_t*>(decoded.data());
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
    swr_init(converter);
    const int count = swr_convert(converter, &out, static_cast<int>(samples.size()), &in, frames);
    swr_free(&converter);
    // Checked only after the converter is freed, so that a failure does not leak it. The count
    // then trims the spare room off.
    Check(count);
    samples.resize(count);
    return samples;
}

} // namespace Content
