/*
 * Decodes a clip frame by frame into a buffer of interleaved floats, which Read hands out in
 * whatever amounts it is asked for. DecodeFrame refills the buffer once it is used up and skips
 * what lies before the start time.
 */
#include "engine/audio/AudioReader.h"

#include "engine/audio/AudioClip.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Each packet leans on those before it, so decoding starts this many seconds early.
constexpr double kRunUp = 0.25;

} // namespace

void AudioReader::ConverterDeleter::operator()(SwrContext* converter) const {
    swr_free(&converter);
}

AudioReader::AudioReader(const AudioClip& clip, double seconds)
    : m_Decoder(clip.m_Track, seconds - kRunUp),
      m_Converter(swr_alloc()),
      m_SampleRate(clip.SampleRate()),
      m_Channels(clip.Channels()),
      m_Start(seconds) {}

std::size_t AudioReader::Read(std::span<float> samples) {
    std::size_t written = 0;
    // DecodeFrame can succeed and still leave nothing to take, as during the run-up, so the loop
    // asks again.
    while (written < samples.size() && (m_Taken < m_Decoded.size() || DecodeFrame())) {
        const std::size_t count = std::min(samples.size() - written, m_Decoded.size() - m_Taken);
        std::copy_n(m_Decoded.data() + m_Taken, count, samples.data() + written);
        m_Taken += count;
        written += count;
    }
    return written;
}

bool AudioReader::DecodeFrame() {
    const AVFrame* frame = m_Decoder.Next();
    if (frame == nullptr) {
        return false;
    }
    const MediaPointer<AVFrame> converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = m_SampleRate;
    av_channel_layout_default(&converted->ch_layout, m_Channels);
    // A second reference to the frame, so that a missing channel layout can be filled in without
    // changing the decoder's own.
    const MediaPointer<AVFrame> source(av_frame_clone(frame));
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&source->ch_layout, frame->ch_layout.nb_channels);
    }
    if (swr_convert_frame(m_Converter.get(), converted.get(), source.get()) < 0) {
        // The format changed in mid-file. Once closed, the converter takes that of the next frame.
        swr_close(m_Converter.get());
        // The old buffer is still used up, so Read goes on to the next frame.
        return true;
    }
    const auto* first = reinterpret_cast<const float*>(converted->data[0]);
    m_Decoded.assign(first, first + std::ptrdiff_t{converted->nb_samples} * m_Channels);

    // With a start of 2 s, a frame at 1.98 s and 48000 Hz, 960 samples per channel are early. A
    // frame of 1024 then leaves 64, and m_Start becomes 0 so that later frames are kept whole. A
    // frame that is early throughout is skipped, and m_Start stands.
    const double early = m_Start > 0 ? std::round((m_Start - m_Decoder.FrameTime()) * m_SampleRate) : 0;
    m_Taken = static_cast<std::size_t>(std::clamp<double>(early, 0, converted->nb_samples) * m_Channels);
    if (m_Taken < m_Decoded.size()) {
        m_Start = 0;
    }
    return true;
}

} // namespace Engine
