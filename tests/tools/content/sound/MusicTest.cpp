/*
 * Checks the way from a written score to finished sound: the timing and the errors of parsing, the
 * looping and encoding of a performance, and the measuring and evening out of loudness.
 */
#include "base/Error.h"
#include "engine/audio/AudioClip.h"
#include "tools/content/sound/Loudness.h"
#include "tools/content/sound/Ogg.h"
#include "tools/content/sound/effects/BronzeDrum.h"
#include "tools/content/sound/music/Orchestra.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

const std::string kHead = "tempo 120\nvoice harp 46 struck 0 1 0\nsection a 2 1\n";

TEST(ScoreTest, BeatsAreSharedHeldAndRepeated) {
    std::vector<std::tuple<double, double, int>> notes;
    // In the second beat the dash holds the 1 for half a beat and the 5 takes the other half,
    // hence lengths 1.5 and 0.5. The comma lowers 5 by an octave to 55, the mark after 6 raises it
    // to 81, the brackets sound two notes together, and 0 is a rest.
    const Score score = ParseScore(kHead + "harp | 1 -5, [36'] 0 | # One bar, played twice.");
    for (const Score::Note& note : score.voices.at(0).notes) {
        notes.emplace_back(note.start, note.length, note.key);
    }
    EXPECT_EQ(notes, (decltype(notes){{0, 1.5, 60},
                                      {1.5, 0.5, 55},
                                      {2, 1, 64},
                                      {2, 1, 81},
                                      {4, 1.5, 60},
                                      {5.5, 0.5, 55},
                                      {6, 1, 64},
                                      {6, 1, 81}}));
}

TEST(ScoreTest, AMistakeNamesItsLine) {
    // The last case has three bars where the section holds two.
    for (const char* line : {"harp | 1 2 3 |", "harp | 1 2 3 8 |", "harp | 1 2 3 5", "lute | 1 2 3 5 |", "tempo 0",
                             "harp | ' 2 3 5 |", "harp | 1 - - - | 1 - - - | 1 - - - |"}) {
        EXPECT_THAT([&] { std::ignore = ParseScore(kHead + line); },
                    testing::ThrowsMessage<Base::Error>(testing::StartsWith("line 4")))
            << line;
    }
}

TEST(OrchestraTest, ALoopIsAsLongAsItsBarsRingsOverItsSeamAndIsAlwaysTheSame) {
    const Score score = ParseScore("loop\n" + kHead + "harp | 0 0 0 0 | 0 0 0 1 |");
    const Sound sound = Perform(score, kSoundFont);
    const Samples& left = sound.channels.at(0);
    // The only note falls on the last beat, so what sounds at the very start is its ring carried
    // over the seam.
    EXPECT_GT(*std::max_element(left.begin(), left.begin() + 4800), std::ranges::max(left) / 50);
    const Base::Bytes file = EncodeOgg(sound, 64'000);
    // Two bars of four beats at 120 beats a minute last 4 seconds.
    EXPECT_DOUBLE_EQ(Engine::AudioClip::Decode(file)->ExactLength(), 4);
    EXPECT_TRUE(file == EncodeOgg(Perform(score, kSoundFont), 64'000));
}

TEST(LoudnessTest, MatchesTheStandardsToneAndIgnoresPauses) {
    Sound tone{48'000, {Samples(480'000)}};
    // Only the first half is filled. Averaging in the silent half would halve the power and read
    // about 3 dB lower, outside the tolerance.
    for (int i = 0; i < 240'000; ++i) {
        tone.channels[0][i] = static_cast<float>(std::sin(kTwoPi * 997 * i / 48'000));
    }
    EXPECT_NEAR(Loudness(tone), -3.01, 0.2);
}

TEST(LoudnessTest, StrokesComeOutEvenAndUnclipped) {
    for (const double hertz : {82, 247}) {
        Sound stroke{48'000, {StrikeDrum({hertz, 3, 0.5}, Stroke::Centre)}};
        Normalise(stroke);
        EXPECT_NEAR(Loudness(stroke), kClipLoudness, 1.5);
        EXPECT_LT(std::ranges::max(stroke.channels[0]), 0.9);
    }
}

} // namespace
} // namespace Content
