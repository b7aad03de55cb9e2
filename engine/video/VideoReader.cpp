/*
 * Turns decoded frames into RGBA pixels in a texture. Show runs the decoder forward to the given
 * time and hands the latest due frame to Convert; m_Next holds the one frame read ahead. It goes
 * forward only, so a rewind takes a new reader.
 */
#include "engine/video/VideoReader.h"

#include "base/Error.h"
#include "engine/render/Texture.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Engine {

void VideoReader::ScalerDeleter::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}

VideoReader::VideoReader(std::shared_ptr<const MediaTrack> track)
    : m_Decoder(std::move(track)), m_Next(m_Decoder.Next()) {}

void VideoReader::Show(double seconds, Texture& target) {
    MediaPointer<AVFrame> due;
    // Late pictures are decoded but not converted: with frames at 0, 0.04, 0.08 and 0.12, a first
    // call for 0.1 shows 0.08 and keeps 0.12 in m_Next. The clone keeps a frame's data while the
    // decoder moves on.
    for (; m_Next != nullptr && m_Decoder.FrameTime() <= seconds; m_Next = m_Decoder.Next()) {
        due.reset(av_frame_clone(m_Next));
    }
    if (due) {
        Convert(*due, target);
    }
}

void VideoReader::Convert(const AVFrame& frame, Texture& target) {
    const glm::ivec2 size{frame.width, frame.height};
    // sws_getCachedContext returns the old scaler or frees it and makes another, so the pointer
    // must be released first.
    m_Scaler.reset(sws_getCachedContext(m_Scaler.release(), size.x, size.y, static_cast<AVPixelFormat>(frame.format),
                                        size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The converter writes in blocks, past the end of a row, so it gets memory of FFmpeg's own padding.
    const MediaPointer<AVFrame> rgba(av_frame_alloc());
    if (m_Scaler && frame.colorspace == AVCOL_SPC_BT709) {
        const int* matrix = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(m_Scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, matrix, 1, 0,
                                 1 << 16, 1 << 16);
    }
    if (!m_Scaler || sws_scale_frame(m_Scaler.get(), rgba.get(), &frame) < 0) {
        throw Base::Error("a picture of the video cannot be converted");
    }
    Bitmap& pixels = target.Edit();
    if (glm::ivec2(pixels.Width(), pixels.Height()) != size || pixels.Format() != PixelFormat::Rgba) {
        pixels = Bitmap(size.x, size.y);
    }
    // Rows may be padded, so the stride can exceed four bytes times the width.
    const auto stride = static_cast<std::size_t>(rgba->linesize[0]);
    pixels.Write({0, 0}, size, {rgba->data[0], stride * size.y}, stride, RowOrder::TopFirst);
}

} // namespace Engine
