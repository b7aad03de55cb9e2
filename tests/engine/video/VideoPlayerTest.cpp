/*
 * Plays generated files and checks picture, sound and signals step by step. The fixture sends the
 * sound to a loopback, so a test can take the mix and measure its tone, and it keeps the count of
 * ends and the last failure message.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/media/MediaFiles.h"

namespace Engine {
namespace {

class VideoPlayerTest : public Testing::EngineTest {
protected:
    VideoPlayerTest() {
        Use<Audio>().SetOutput(AudioOutput::Loopback);
        player->Ended.Add([this](VideoPlayer&) { ++ends; });
        player->Failed.Add([this](VideoPlayer&, const std::string& message) { failure = message; });
    }

    void Play(const std::string& name, Base::ByteView file) {
        player->SetUrl(folder.Write(name, Base::AsText(file)));
        player->Play();
        Step();
    }

    /// The colour in that row, counted from the bottom, as the channels that are lit.
    [[nodiscard]] std::string Lit(int row) const {
        // Column 32 is the middle of a picture 64 wide.
        const Pixel pixel = player->TargetTexture()->Pixels().At(32, row);
        return std::string(pixel.r > 200 ? "r" : "") + (pixel.g > 200 ? "g" : "") + (pixel.b > 200 ? "b" : "");
    }

    double Loudness() {
        // Throws away what was mixed earlier, so that only the next six steps are measured.
        std::ignore = Use<Audio>().TakeMix();
        Step(6);
        return Testing::Amplitude(Use<Audio>().TakeMix(), 500);
    }

    VideoPlayer* player = SceneObject::Create("Player")->Add<VideoPlayer>();
    int ends = 0;
    std::string failure;
};

TEST_F(VideoPlayerTest, ShowsEachPictureUprightInItsTimeWithTheSound) {
    Play("a.mp4", Testing::VideoFile(2));
    ASSERT_TRUE(player->IsPlaying()) << failure;
    EXPECT_NEAR(player->Length(), 2, 0.01);
    EXPECT_EQ(player->TargetTexture()->Size(), glm::ivec2(64, 48));
    EXPECT_EQ(Lit(40), "rgb");
    // At 60 steps to the second, the lower colour changes at step 60. Play, this and Loudness make
    // 57, still red; the pause adds none, and six more make 63, which is blue.
    Step(50);
    EXPECT_GT(Loudness(), 0.2);
    EXPECT_EQ(Lit(5), "r");

    player->Pause();
    Step(60);
    EXPECT_LT(Loudness(), 0.001);
    EXPECT_EQ(Lit(5), "r");
    player->Play();
    EXPECT_GT(Loudness(), 0.2);
    EXPECT_EQ(Lit(5), "b");

    // This makes 118 of 120 steps, so the end falls within the next six.
    Step(55);
    EXPECT_EQ(ends, 0);
    Step(6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());

    player->SetLoop(true);
    player->Play();
    // The loop passes its end at 120 and is 20 steps into the next round, red again.
    Step(140);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Lit(5), "r");
    EXPECT_GT(Loudness(), 0.2);
}

TEST_F(VideoPlayerTest, WhatIsNoWholeVideoFailsByName) {
    const Base::Bytes video = Testing::VideoFile(2);
    const std::pair<const char*, Base::Bytes> cases[] = {
        {"empty.mp4", {}},
        {"half.mp4", {video.begin(), video.begin() + std::ssize(video) / 2}},
        {"sound.ogg", Testing::SoundFile(Testing::SoundFormat::Opus, 1, Testing::Tone(500))}};
    for (const auto& [name, file] : cases) {
        Play(name, file);
        // The names differ, so a message left from the case before would not pass.
        EXPECT_THAT(failure, testing::HasSubstr(name));
        EXPECT_FALSE(player->IsPlaying());
    }
}

} // namespace
} // namespace Engine
