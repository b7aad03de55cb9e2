/*
 * Plays a clip by streaming it through one OpenAL source as a queue of short buffers. Feed must be
 * called again and again: it frees the blocks already heard, decodes new ones and restarts the
 * source if it ran dry. The deque mirrors the source's own queue block for block, and together
 * with the start time of its front block it lets Time turn the source's offset into a place in the
 * clip.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"

#include <AL/alext.h>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// A block is a quarter of a second, 12000 frames at 48000 Hz, so a full queue of twelve lasts
// three seconds at normal pitch.
constexpr int kBlocksPerSecond = 4;
/// Enough to play on through a frame that loads a scene.
constexpr std::size_t kQueuedBlocks = 12;
/// The queue fills over several frames, so that starting a sound costs little.
constexpr int kBlocksPerFeed = 3;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, double seconds, bool loop, const VoiceSettings& settings)
    : m_Clip(std::move(clip)), m_Reader(std::in_place, *m_Clip, seconds), m_Loop(loop), m_QueueStart(seconds) {
    alGenSources(1, &m_Source);
    // The position set for panning is relative to the listener, so moving the listener does not
    // shift the sound.
    alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
    Apply(settings);
    Feed();
}

// The source goes first, because OpenAL refuses to delete a buffer that is still queued on one.
AudioVoice::~AudioVoice() {
    alDeleteSources(1, &m_Source);
    for (const Block& block : m_Queue) {
        alDeleteBuffers(1, &block.buffer);
    }
}

void AudioVoice::Apply(const VoiceSettings& settings) {
    constexpr float kSide = std::numbers::pi_v<float> / 2;
    alSourcef(m_Source, AL_GAIN, settings.gain);
    alSourcef(m_Source, AL_PITCH, settings.pitch);
    if (m_Clip->Channels() == 1) {
        // The point stays on a circle of radius 1, so panning does not change the distance. Full
        // right is 30 degrees, x = 0.5.
        alSource3f(m_Source, AL_POSITION, std::sin(settings.pan * kSide / 3), 0, -std::cos(settings.pan * kSide / 3));
    } else {
        // Anticlockwise from straight ahead. Panning draws the far channel over to the near one.
        const ALfloat angles[] = {kSide / 3 * (1 - 2 * std::max(settings.pan, 0.F)),
                                  -kSide / 3 * (1 + 2 * std::min(settings.pan, 0.F))};
        // Unpanned channels sit at +30 and -30 degrees; with pan 1 the left one moves to -30 as
        // well.
        alSourcefv(m_Source, AL_STEREO_ANGLES, angles);
    }
}

bool AudioVoice::Feed() {
    // Asked first: a source that stops between the two questions would otherwise play its old blocks again.
    const bool running = Query(m_Source, AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayedBlocks();
    for (int i = 0; i < kBlocksPerFeed && m_Reader && m_Queue.size() < kQueuedBlocks; ++i) {
        QueueBlock();
    }
    if (!running && !m_Queue.empty()) {
        alSourcePlay(m_Source);
    }
    return !m_Queue.empty();
}

double AudioVoice::Time() const {
    int frames = Query(m_Source, AL_SAMPLE_OFFSET);
    // A stopped source reports offset 0 although its whole queue has been heard, so the queued
    // frames are added up instead. The state is asked after the offset, so a stop between the two
    // is noticed.
    if (Query(m_Source, AL_SOURCE_STATE) == AL_STOPPED) {
        frames = 0;
        for (const Block& block : m_Queue) {
            frames += block.frames;
        }
    }
    const double time = m_QueueStart + double(frames) / m_Clip->SampleRate();
    return m_Loop ? std::fmod(time, m_Clip->ExactLength()) : std::min(time, m_Clip->ExactLength());
}

void AudioVoice::QueueBlock() {
    const int channels = m_Clip->Channels();
    std::vector<float> samples(static_cast<std::size_t>(m_Clip->SampleRate() / kBlocksPerSecond * channels));
    std::size_t count = m_Reader->Read(samples);
    // A short read means the clip ended. A loop fills the rest of the same block from the
    // beginning, so no gap is heard; reading nothing drops the reader, which also ends this loop.
    while (count < samples.size() && m_Reader) {
        const std::size_t more = m_Loop ? m_Reader.emplace(*m_Clip).Read(std::span(samples).subspan(count)) : 0;
        if (more == 0) {
            m_Reader.reset();
        }
        count += more;
    }
    if (count == 0) {
        return;
    }
    Block block{0, static_cast<int>(count) / channels};
    alGenBuffers(1, &block.buffer);
    alBufferData(block.buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), m_Clip->SampleRate());
    alSourceQueueBuffers(m_Source, 1, &block.buffer);
    m_Queue.push_back(block);
}

void AudioVoice::DropPlayedBlocks() {
    for (int played = Query(m_Source, AL_BUFFERS_PROCESSED); played > 0 && !m_Queue.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        // Keeps Time steady: the offset shrinks by the frames unqueued here, and the start grows
        // by as much.
        m_QueueStart += double(m_Queue.front().frames) / m_Clip->SampleRate();
        m_Queue.pop_front();
    }
}

} // namespace Engine
