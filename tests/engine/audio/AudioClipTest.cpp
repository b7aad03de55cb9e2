/*
 * Encodes a three-second rising tone as Opus, Vorbis and MP3 and decodes it again. A decoded clip
 * must have that length, and a reader started at a given second must yield the samples of that
 * moment. Cut bytes must end in Base::Error; damaged ones may also give a clip that can still be
 * read.
 */
#include "engine/audio/AudioClip.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/audio/AudioReader.h"
#include "tests/media/MediaFiles.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace Engine {
namespace {

using Testing::SoundFormat;

class AudioClipTest : public testing::TestWithParam<SoundFormat> {
protected:
    /// A rising tone: no two moments look alike.
    static double Sweep(double time) { return 0.5 * std::sin(2000 * time + 600 * time * time); }

    // The fixture is built anew for each test and format, so damage done to these bytes stays
    // within one test.
    Base::Bytes file = Testing::SoundFile(GetParam(), 3, Sweep);
};

TEST_P(AudioClipTest, KnowsItsLengthAndSeeksToTheSample) {
    const auto clip = AudioClip::Decode(file);
    EXPECT_NEAR(clip->Length(), 3, 0.005);
    for (const double start : {0.0, 0.1, 1.2345, 2.9}) {
        // 2400 samples are 50 ms at 48 kHz, so even the start at 2.9 ends at 2.95, inside the
        // clip.
        std::vector<float> samples(2400);
        ASSERT_EQ(AudioReader(*clip, start).Read(samples), samples.size());
        double error = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            error += std::abs(samples[i] - Sweep(start + double(i) / 48'000)) / double(samples.size());
        }
        EXPECT_LT(error, 0.03) << "from " << start;
    }
    std::vector<float> rest(48'000);
    EXPECT_NEAR(AudioReader(*clip, 2.5).Read(rest), 24'000, 200);
    EXPECT_EQ(AudioReader(*clip, 9).Read(rest), 0);
}

TEST_P(AudioClipTest, RefusesAFileCutShortAndSurvivesAnyDamage) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, file.size() / 2}) {
        EXPECT_THROW(std::ignore = AudioClip::Decode(std::span(file).first(size)), Base::Error) << size;
    }
    std::mt19937 random(1);
    // More than the 96,000 samples left after the first second, so the read runs to the clip's
    // end.
    std::vector<float> samples(400'000);
    for (int round = 0; round < 30; ++round) {
        // Damage adds up from round to round, and the fixed seed repeats it on each run.
        file[random() % file.size()] ^= 0x55;
        try {
            AudioReader(*AudioClip::Decode(file), 1).Read(samples);
        } catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): as good an outcome as any
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AudioClipTest, testing::Values(SoundFormat::Opus, SoundFormat::Vorbis, SoundFormat::Mp3));

TEST(AudioClipFileTest, ALastPacketThatIsAllPaddingAddsNoLength) {
    EXPECT_NEAR(AudioClip::Decode(Base::File::ReadAll("/usr/share/gcin-voice/ogg/ㄅㄚ1/5.ogg"))->Length(), 0.206,
                0.005);
}

TEST(AudioClipFileTest, APlaylistIsNoSound) {
    EXPECT_THROW(std::ignore = AudioClip::Decode(Base::AsBytes("ffconcat version 1.0\nfile other.ogg\n")), Base::Error);
}

} // namespace
} // namespace Engine
