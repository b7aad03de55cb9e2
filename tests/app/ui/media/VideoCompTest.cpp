#include "app/ui/media/VideoComp.h"

#include "framework/host/ObjectPoolComp.h"
#include "tests/app/ui/media/MediaTest.h"

namespace GM {
namespace {

/// Buffers until it is told otherwise, and wants to play. Its priority is the digit that ends its address.
class BufferingPlayer final : public BaseVideoPlayer {
public:
    void OnInit(const std::string& url) override {
        // For example, "b5" has priority 5. The address must end in a digit and must not be empty,
        // as back() needs a last character.
        m_PlayPriority = url.back() - '0';
        m_IsBuffering = true;
        SetWaitToPlay(true);
    }
    [[nodiscard]] bool IsReady() const override { return true; }
    [[nodiscard]] bool IsPlaying() const override { return m_Playing; }
    void Play() override { m_Playing = true; }
    void Stop() override { m_Playing = false; }
    void OnReleaseBufferChannel() override { m_IsBuffering = false; }

private:
    bool m_Playing = false;
};

// The player type is registered before the scene is spawned because the template refers to it by
// name. The root "." puts the players under VideoComp's own object, where States looks for them.
class VideoCompTest : public Testing::MediaTest {
protected:
    VideoCompTest() {
        Base::TypeRegistry::Register<BufferingPlayer>();
        WriteAsset("Assets/Player.template", R"({"components": {"BufferingPlayer": {}}})");
        videos = Spawn(R"({"components": {"VideoComp": {"videoPlayerTemplate": "Assets/Player.template",
                                                        "videoPlayerInstanceRoot": "."}}})")
                     ->Get<VideoComp>();
        Step();
    }

    /// For each player in the order of making: P plays, b only buffers, - does neither.
    [[nodiscard]] std::string States() const {
        std::string states;
        for (const BaseVideoPlayer* player : videos->Owner().FindAllInChildren<BaseVideoPlayer>()) {
            // Playing hides buffering: a player that does both is written as P.
            states += player->IsPlaying() ? 'P' : player->IsBuffering() ? 'b' : '-';
        }
        return states;
    }

    VideoComp* videos;
};

TEST_F(VideoCompTest, ChannelsGoByPriorityAndTheLastOneOnlyBuffers) {
    for (const char* url : {"a1", "b5", "c1", "d9"}) {
        videos->GetVideoPlayer(url);
    }
    BaseVideoPlayer* finished = videos->GetVideoPlayer("e0");
    // A player with a finished buffer needs no channel, which is why this one plays below in spite
    // of having the lowest priority.
    finished->SetIsBufferFinish(true);
    StepSeconds(0.9F);
    EXPECT_EQ(States(), "bbbbb");
    StepSeconds(0.2F);
    // The channels go to d9, b5 and a1 in this order. The first two play and a1, as the last, only
    // buffers. c1 has the same priority as a1 but was made later, so it gets nothing.
    EXPECT_EQ(States(), "bP-PP");

    finished->SetWaitToPlay(false);
    videos->GetVideoPlayer("b5")->SetWaitToPlay(false);
    StepSeconds(1);
    EXPECT_EQ(States(), "bb-Pb");
    videos->ForcePlayFirst();
    // Checked without a step, so the change takes effect inside the call. Every player but d9 has
    // lost its buffer; d9 shows as P, so its buffering is asked for separately.
    EXPECT_EQ(States(), "---P-");
    EXPECT_TRUE(videos->GetVideoPlayer("d9")->IsBuffering());
}

TEST_F(VideoCompTest, AnAddressHasOnePlayerUntilEveryUserHasGivenItBack) {
    const Base::Ref<BaseVideoPlayer> player = videos->GetVideoPlayer("a1");
    // Asking again returns the same player but adds a user, so two returns are needed before it
    // goes.
    EXPECT_EQ(videos->GetVideoPlayer("a1"), player);
    EXPECT_THAT(player->Owner().Name(), testing::MatchesRegex("Player-[0-9]+"));
    for (const bool kept : {true, false}) {
        videos->ClearVideoPlayer(player);
        // A returned player may still wait in the object pool. Emptying the pool and stepping past
        // a second shows whether it is really gone; the reference then reads as null.
        GameFacade::ObjectPool()->ReleaseAllUnused();
        StepSeconds(1.1F);
        EXPECT_EQ(videos->HasVideoPlayer("a1"), kept);
        EXPECT_EQ(player != nullptr, kept);
    }
}

} // namespace
} // namespace GM
