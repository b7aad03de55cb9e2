/*
 * Runs the picture, sound and video players against a local file server and checks what they show,
 * play and report. A test opens a player's panel, serves a generated file, and hands its address
 * to the player in a parameter record; frames are then stepped until the player is ready or has
 * failed. The shared callbacks write into two fixture members, a count of updates and a list of
 * failures, which the tests compare with exact numbers. The panel has to be open before a file is
 * loaded, because the player is a component in the opened panel.
 */
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/ui/media/DefaultAudioPlayer.h"
#include "app/ui/media/DefaultPicPlayer.h"
#include "app/ui/media/DefaultVideoPlayer.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "tests/app/ui/media/MediaTest.h"
#include "tests/media/MediaFiles.h"
#include "tools/service/Server.h"

namespace GM {
namespace {

using Engine::Pixel;
using Engine::Vec2;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Pixel kGreen{0, 255, 0, 255};

class MediaPlayerTest : public Testing::MediaTest {
protected:
    // The members below are initialised before this body runs, so the area and the callback record
    // already exist here. Opening a panel needs its row in the UIPanel table, which loads over
    // several frames; hence the wait for row 101.
    MediaPlayerTest() {
        DataTableExtension::LoadDataTable("UIPanel", "Assets/GameMain/DataTables/UIPanel.txt", {});
        EXPECT_TRUE(StepUntil([] { return DataTableExtension::FindRow<DRUIPanel>(101) != nullptr; }));
        area->SetAnchors(Vec2(0.5F), Vec2(0.5F));
        area->SetSizeDelta({800, 600});
        // Counts an update only if the user data handed back is the area that Params put in, so a
        // lost or mixed-up record shows as a wrong count.
        callbacks->MediaPlayUpdateCallback = [this](BaseMediaPlayer*, const Base::UserData& data) {
            updates += data.As<Engine::UI::RectTransform>() == area ? 1 : 0;
        };
        callbacks->MediaPlayFailureCallback = [this](MediaPlayError error, const std::string& message,
                                                     const Base::UserData&) {
            failures.push_back(std::string(Base::EnumName(error)) + " " + message);
        };
    }

    // Opening is asynchronous and yields only a serial id, so frames are stepped until the panel
    // exists. The component is then looked up by type in the whole scene, not by that id.
    template <class Player>
    BaseMediaPlayer& Open() {
        const int id = UIExtension::OpenMediaPlayer<Player>().value();
        EXPECT_TRUE(StepUntil([&] { return GameFacade::UI()->HasUIPanel(id); }));
        return *Engine::Scenes::FindComponent<Player>();
    }

    // The area serves twice, as the place to play in and as the user data that the update callback
    // recognises.
    std::shared_ptr<MediaPlayParams> Params(const std::string& address) const {
        auto params = MediaPlayParams::Create();
        params->AssetName = address;
        params->PlayArea = area;
        params->UserData = area;
        return params;
    }

    /// Once it is ready, or has failed.
    MediaPlayState Load(BaseMediaPlayer& player, const std::shared_ptr<MediaPlayParams>& params) {
        // The failure count is taken before Init so that an older failure does not end the wait.
        // The sound player keeps the state None when it fails, so the state alone would never end
        // it.
        const std::size_t failed = failures.size();
        player.Init(params, callbacks);
        EXPECT_TRUE(
            StepUntil([&] { return player.CurrentState() != MediaPlayState::None || failures.size() > failed; }));
        return player.CurrentState();
    }

    std::shared_ptr<MediaPlayParams> Serve(const std::string& name, const Base::Bytes& file) {
        return Params(server.Put(name, Base::AsText(file)));
    }

    static Pixel ScreenAt(int x, int y) { return Engine::Use<Engine::Graphics>().CaptureScreen().At(x, y); }

    // Uses the folder that the base class has set up, so it must stay a member of a class derived
    // from it.
    Service::Server server{{.folder = folder / "service", .key = "key"}};
    Engine::UI::RectTransform* area = Engine::SceneObject::Create("Area")->Add<Engine::UI::RectTransform>();
    std::shared_ptr<MediaPlayCallbacks> callbacks = std::make_shared<MediaPlayCallbacks>();
    int updates = 0;
    std::vector<std::string> failures;
};

TEST_F(MediaPlayerTest, APictureIsFittedAndShownUntilThePanelCloses) {
    BaseMediaPlayer& player = Open<DefaultPicPlayer>();
    // Each pair is a picture's size and the size it is shown at. The scale is the smaller of 1280
    // / width and 720 / height: 200 x 50 gives min(6.4, 14.4) = 6.4, hence 1280 x 320. The 800 x
    // 600 area does not limit it.
    const std::pair<glm::ivec2, Vec2> cases[] = {{{192, 108}, {1280, 720}},
                                                 {{200, 50}, {1280, 320}},
                                                 {{120, 90}, {960, 720}},
                                                 {{50, 100}, {360, 720}},
                                                 {{80, 80}, {720, 720}}};
    for (const auto& [size, shown] : cases) {
        // Starts a picture and replaces it at once, before a frame has run. The final count of one
        // update per case shows that the replaced picture reports nothing.
        player.Init(Serve("replaced.png", Engine::Bitmap(9, 1, kGreen).EncodePng()), callbacks);
        ASSERT_EQ(Load(player, Serve("a.png", Engine::Bitmap(size.x, size.y, kGreen).EncodePng())),
                  MediaPlayState::Ready);
        EXPECT_LT(glm::distance(player.Owner().FindInChildren<Engine::UI::RawImage>()->Rectangle().Size(), shown),
                  0.01F);
    }
    EXPECT_EQ(updates, std::ssize(cases));
    EXPECT_EQ(ScreenAt(640, 360), kGreen);
    player.Close();
    Step(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.MainPlayer(), nullptr);
}

TEST_F(MediaPlayerTest, ASoundWaitsForPlaySeeksAndEndsWithItsPanel) {
    auto& audio = Engine::Use<Engine::Audio>();
    audio.SetOutput(Engine::AudioOutput::Loopback);
    BaseMediaPlayer& player = Open<DefaultAudioPlayer>();
    auto params = Serve("a.mp3", Testing::SoundFile(Testing::SoundFormat::Mp3, 3.5, Testing::Tone(500)));
    params->PlayOnReady = false;
    ASSERT_EQ(Load(player, params), MediaPlayState::Ready);
    EXPECT_FALSE(player.IsPlaying());
    // The file lasts 3.5 seconds; the label drops the fraction.
    EXPECT_EQ(player.Owner().Require<Engine::UI::Text>("Text_TotalTime")->GetText(), "00:00:03");

    player.SetCurrentTime(2);
    player.Play();
    // Throws away what was mixed so far, so that the amplitude below is measured over the next 30
    // frames alone. Those last half a second, which takes the position from 2 to 2.5.
    std::ignore = audio.TakeMix();
    Step(30);
    EXPECT_GT(Testing::Amplitude(audio.TakeMix(), 500), 0.2);
    EXPECT_NEAR(player.CurrentTime(), 2.5, 0.02);
    EXPECT_EQ(updates, 2);
    player.Close();
    Step(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.TotalLength(), 0);

    // The record was given PlayOnReady = false above; clearing it brings back the default, true.
    params->Clear();
    EXPECT_TRUE(params->PlayOnReady);
    Load(Open<DefaultAudioPlayer>(),
         Params(
             server.Put("b.ogg", Base::AsText(Testing::SoundFile(Testing::SoundFormat::Opus, 1, Testing::Tone(500))))));
    // Reads the second opening through the reference from the first, so it relies on the closed
    // panel's instance being used again.
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(MediaPlayerTest, AVideoPlaysInItsAreaAndReportsEachChange) {
    BaseMediaPlayer& player = Open<DefaultVideoPlayer>();
    ASSERT_EQ(Load(player, Serve("a.mp4", Testing::VideoFile(2))), MediaPlayState::Ready);
    EXPECT_GT(ScreenAt(640, 200).r, 200);
    player.Pause();
    // The second pause must not be reported: the count is two, one for the loaded video and one
    // for the first pause. The three seconds of waiting exceed the video's length of two, so a
    // pause that did not hold would add the end of the video.
    player.Pause();
    StepSeconds(3);
    EXPECT_EQ(updates, 2);
    player.Resume();
    StepSeconds(1.5F);
    EXPECT_GT(ScreenAt(640, 200).b, 200);
    // Row 200 is blue and row 140 is not, so the picture's upper edge lies between them.
    EXPECT_LT(ScreenAt(640, 140).b, 200);
    // Makes 2.5 seconds of playing for a two-second video. The resume and the end bring the
    // updates to four.
    StepSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(updates, 4);
}

TEST_F(MediaPlayerTest, ADeadAddressOrBadBytesFailOnce) {
    // The sound player reports its failures but keeps its state.
    const std::tuple<BaseMediaPlayer*, std::string, std::string, MediaPlayState> cases[] = {
        {&Open<DefaultPicPlayer>(),
         "LoadAssetFailure 加载图片资源失败:", "LoadAssetFailure 加载图片资源失败:", MediaPlayState::Error},
        {&Open<DefaultAudioPlayer>(), "LoadAssetFailure 加载音频资源失败",
         "InitPlayerFailure 初始化音播放器失败:", MediaPlayState::None},
        {&Open<DefaultVideoPlayer>(),
         "LoadAssetFailure 加载视频资源失败:", "LoadAssetFailure 加载视频资源失败:", MediaPlayState::Error}};
    for (const auto& [player, dead, undecodable, state] : cases) {
        EXPECT_EQ(Load(*player, Params(server.Address() + "/nothing")), state);
        EXPECT_EQ(Load(*player, Serve("junk", Base::ToBytes("<html>no</html>"))), state);
        // Leaves time for a late second report, which the exact match on two failures would catch.
        // The exchange also empties the list for the next player.
        Step(5);
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(StartsWith(dead), StartsWith(undecodable)));
    }
    EXPECT_EQ(updates, 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Web请求失败")));
}

TEST_F(MediaPlayerTest, IncompleteParametersLoadNothing) {
    BaseMediaPlayer& player = Open<DefaultPicPlayer>();
    auto nowhere = Serve("a.png", {});
    nowhere->PlayArea = nullptr;
    // The order matters for the expected failures: no area, no address, no record. All three are
    // logged, but the missing record brings no callback, as it leaves two failures against three
    // logged errors.
    for (const auto& params : {nowhere, Params(""), std::shared_ptr<MediaPlayParams>()}) {
        EXPECT_EQ(Load(player, params), MediaPlayState::Error);
    }
    Step(5);
    EXPECT_THAT(failures,
                ElementsAre("InitPlayAreaFailure 播放区域为null", "InitPlayerFailure 多媒体播放资源名称为空"));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(3));
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

} // namespace
} // namespace GM
