/*
 * Runs the host's tool functions against real files, textures, sounds and cameras inside the
 * engine fixture. Pure functions are checked from tables; file tools work in the fixture's
 * temporary folder and are also made to fail; fades and captures run as routines, so they need
 * Step or StepSeconds to advance. Callbacks report through the shared trace or through captured
 * locals, which must outlive the call or routine that uses them.
 */
#include "base/File.h"
#include "engine/Types.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/host/ZellTools.h"
#include "framework/host/ZellUtilityExtension.h"
#include "framework/host/helpers/DefaultLogHelper.h"
#include "framework/host/tools/CameraTool.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/Trace.h"
#include "tests/media/MediaFiles.h"

#include <cstdlib>

namespace Testing {
namespace {

using namespace Engine;
using namespace ZellStage::Runtime;
using namespace ZellTools;
using namespace ZellUtilityExtension;
namespace File = Base::File;

const Pixel kRed{255, 0, 0, 255};
const Pixel kBlue{0, 0, 255, 255};

class ToolsTest : public EngineTest {
protected:
    ToolsTest() {
        trace = {};
        RegisterTypes();
    }

    /// Red, with a blue top row.
    static std::shared_ptr<Texture> Flag() {
        // Row 0 is the bottom, so the pixels with y = 1 form the top row.
        Bitmap pixels(2, 2, kRed);
        pixels.Set(0, 1, kBlue);
        pixels.Set(1, 1, kBlue);
        return std::make_shared<Texture>(pixels);
    }
};

TEST_F(ToolsTest, Texts) {
    // Sizes divide by 1024, so 3 << 19 is 1.5 * 1024 * 1024; T is the largest unit, which is why 2
    // to the 50th reads as 1024T. Escapes without four hex digits stay as they are, a surrogate
    // pair joins into one character and a lone half becomes U+FFFD. Times drop the fraction, let
    // hours pass 99 and show NaN as zero.
    const std::pair<std::string, const char*> cases[] = {
        {GetFileSize(1023), "1023B"},
        {GetFileSize(1024), "1.00K"},
        {GetFileSize(3 << 19), "1.50M"},
        {GetFileSize(std::int64_t{1} << 50), "1024.00T"},
        {SHA256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {GetWebRequestSign({{"b", "2"}, {"a", "1"}}, "k"),
         "0BEF67A4871E9BC166E48A2F1FD062E62B5F843B39647C65F5B9FECF30386518"},
        {GetPlatform(), "Android"},
        {ZellTools::Json::GetStrFromJS(R"(\u4E2d \U0041 \u12 \u-123 \ud83d\ude00 \ud83d)"),
         "中 A \\u12 \\u-123 \U0001F600 \uFFFD"},
        {ColorTool::ToRGBStr(ColorTool::ParseString(191, 140, 5)), "BF8C05"},
        {ToTimeFormat(3725.9), "01:02:05"},
        {ToTimeFormat(360000), "100:00:00"},
        {ToTimeFormat(NAN), "00:00:00"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // Unreadable text and a channel above 255 both give transparent black.
    EXPECT_EQ(ColorTool::ParseString("nonsense"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorTool::ParseString(256, 256, 0), (Color{0, 0, 0, 0}));
}

TEST_F(ToolsTest, TimeStampsBecomeLocalTimeAndBack) {
    // POSIX counts the offset westwards, so CST-8 is eight hours ahead of UTC. tzset makes the
    // change take effect.
    setenv("TZ", "CST-8", 1);
    tzset();
    const DateTool::LocalTime time = DateTool::LongTimeStampToDateTime(1'700'000'000'007);
    EXPECT_EQ(time.ToString("yyyyMMdd_HHmmss.fff"), "20231115_061320.007");
    EXPECT_EQ(DateTool::DateTimeToLongTimeStamp(time), 1'700'000'000'007);
    // One millisecond before the epoch must round down to the previous second with 999 left over,
    // not towards zero.
    EXPECT_EQ(DateTool::LongTimeStampToDateTime(-1).ToString("HH:mm:ss.fff"), "07:59:59.999");
    // Local midnight is 16:00 UTC, so adding eight hours gives a whole number of days.
    EXPECT_EQ((DateTool::TodayTimeStamp() + 8 * 3600) % 86400, 0);
    EXPECT_REFUSED(DateTool::TimeStampToDateTime(INT64_MAX), "is not a time stamp");
}

TEST_F(ToolsTest, AFailedCopyNeverCostsTheDestination) {
    const std::string source = folder.Write("source", "new");
    const std::string target = folder.Write("target", "old");
    // The last argument allows overwriting. An empty result means failure; the target's path comes
    // back both after a copy and when an existing file is kept.
    EXPECT_EQ(FileTool::SaveFileToDst(folder / "missing", target, true), "");
    EXPECT_EQ(FileTool::SaveFileToDst(target, target, true), target);
    EXPECT_EQ(FileTool::SaveFileToDst(source, target, false), target);
    FileTool::SaveFileToDst(Base::AsBytes("bytes"), target, false);
    {
        // Writes fail until the injector leaves this block. The old target must survive that and
        // no half-written file may remain, so the checks come after the block, when the disk works
        // again.
        const File::FaultInjector fullDisk(
            [](File::Operation operation, const std::string&) { return operation == File::Operation::Write; });
        EXPECT_EQ(FileTool::SaveFileToDst(source, target, true), "");
        EXPECT_EQ(FileTool::SaveFileToDst(source, folder / "partial", false), "");
    }
    EXPECT_EQ(File::ReadText(target), "old");
    EXPECT_FALSE(File::Exists(folder / "partial"));
    EXPECT_EQ(FileTool::SaveFileToDst(source, target, true), target);
    EXPECT_EQ(File::ReadText(target), "new");
}

TEST_F(ToolsTest, FoldersAreCopiedMeasuredLoadedAndEmptied) {
    folder.Write("from/a", "123");
    folder.Write("from/deep/b", "45");
    // Longer than its replacement, so any tail left over would show in the size: 3 + 2 = 5.
    folder.Write("to/a", "older and longer");
    FileTool::CopyFolder(folder / "from", folder / "to");
    EXPECT_EQ(FileTool::CalculateSize(folder / "to"), 5);
    EXPECT_REFUSED(FileTool::CopyFolder(folder / "nowhere", folder / "to"), "源目录不存在");

    FileTool::LoadFile(
        folder / "to/deep/b",
        [](const std::optional<Base::Bytes>& bytes) { trace.Note(Converter::GetString(bytes.value())); },
        [](Base::ByteView, int percent) { trace.Note(std::to_string(percent)); });
    // Progress is reported before the finished content, and a file this small has one report.
    EXPECT_EQ(trace.Take(), "100 45");

    Empty(folder / "to");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "to"));
}

TEST_F(ToolsTest, SaveImagesAlwaysCallsBack) {
    // The outcome is a local captured by reference, so the callback has to run before SaveImages
    // returns; otherwise the text stays "no callback".
    const auto save = [](const std::string& name) {
        std::string outcome = "no callback";
        FileTool::SaveImages(name, Flag().get(),
                             [&](const std::optional<std::string>& error) { outcome = error.value_or("saved"); });
        return outcome;
    };
    // A file with the folder's name keeps the folder from being made, which turns the first save
    // into an error that must still reach the callback.
    const std::string inTheWay = folder.Write("Gallery", "a file where the folder should be");
    EXPECT_THAT(save("poster.png"), testing::HasSubstr("Gallery"));
    File::Delete(inTheWay);
    EXPECT_THAT(save("../poster.png"), testing::HasSubstr("is not a file name"));
    EXPECT_EQ(save("poster.png"), "saved");
    EXPECT_EQ(Bitmap::Decode(File::ReadAll(folder / "Gallery/poster.png")).At(0, 1), kBlue);
}

TEST_F(ToolsTest, TheFileLogCopiesTheEnginesLog) {
    DefaultLogHelper helper;
    helper.InitLogger();
    helper.Log(ZellFramework::ZellLogLevel::Warning, "careful");
    const std::vector<std::string> files = File::ListFiles(folder / "Persistent/Logs");
    // The log's name is not known beforehand, so the first file listed is read. The eight
    // characters in brackets are a time such as 12:34:56.
    EXPECT_THAT(File::ReadText(folder / ("Persistent/Logs/" + files.at(0))),
                testing::MatchesRegex("Warning\\[[0-9:]{8}\\]  careful\r\n"));
}

TEST_F(ToolsTest, AFadeStepsOnceAFrameAndMayOutliveItsGroup) {
    auto* runner = SceneObject::Create("Runner")->Add<UI::RectTransform>();
    auto* group = SceneObject::Create("Panel")->Add<UI::CanvasGroup>();
    const Base::Action done = [] { trace.Note("done"); };
    // With a duration of 0 the fade ends inside StartRoutine, without waiting for a frame.
    runner->StartRoutine(FadeToAlpha(group, 0, 0, done));
    EXPECT_EQ(trace.Take(), "done");

    Step();
    runner->StartRoutine(FadeToAlpha(group, 1, 1, done));
    StepSeconds(0.5F);
    // Half of a one-second fade from 0 to 1 has passed; two frames of slack cover the stepping.
    EXPECT_NEAR(group->Alpha(), 0.5, 2 * kFrame);
    StepSeconds(0.6F);
    EXPECT_EQ(group->Alpha(), 1);

    // The routine belongs to the runner, so it goes on after the group is destroyed and has to
    // notice that.
    runner->StartRoutine(FadeToAlpha(group, 0, 1, done));
    Destroy(group);
    StepSeconds(2);
    // This one "done" comes from the second fade; the third ended without calling back.
    EXPECT_EQ(trace.Take(), "done");
}

TEST_F(ToolsTest, UniformScaleStaysBetweenASquareAndTheParent) {
    auto* rect = SceneObject::Create("Picture")->Add<UI::RectTransform>();
    // The height is fixed at 100 and the width follows the picture, held between 100 and 300: 4:1
    // would give 400 and is cut to 300, 1:2 would give 50 and is raised to 100. A zero side is
    // logged and gives the square.
    for (const auto& [picture, width] : {std::pair(Vec2(2, 1), 200), {{4, 1}, 300}, {{1, 2}, 100}, {{0, 2}, 100}}) {
        UniformScale(*rect, picture, {300, 100}, VectorDir::Y, 2);
        EXPECT_EQ(rect->Size(), Vec2(width, 100));
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("参数texWH无效"));
    // Each of the four calls doubles the scale, the one with the bad picture included: 2 * 2 * 2 *
    // 2 = 16.
    EXPECT_EQ(rect->Owner().LocalScale(), Vec3(16));
    // Without a direction the picture fills the parent's width, even where its height of 150
    // passes the parent's 100.
    UniformScale(*rect, {2, 1}, {300, 100});
    EXPECT_EQ(rect->Size(), Vec2(300, 150));
}

TEST_F(ToolsTest, PicturesAreScaledAndSoundsSampled) {
    // Nearest scaling turns 2 rows into 4, so rows 0 and 1 are red and rows 2 and 3 blue, with no
    // blend between.
    const auto nearest = TextureCut(Flag(), 2);
    EXPECT_EQ(nearest->Pixels().At(3, 1), kRed);
    EXPECT_EQ(nearest->Pixels().At(3, 2), kBlue);
    // Smooth scaling to 4 rows puts row 1 at source row 1 * 2 / 4 = 0.5, an even mix of red and
    // blue.
    EXPECT_EQ(TextureCut(*Flag(), 1, 4)->Pixels().At(0, 1), Pixel(128, 0, 128, 255));

    const Base::Bytes pcm = ToByteArray(
        *AudioClip::Decode(SoundFile(SoundFormat::Opus, 0.5, [](double t) { return std::sin(t * 600 * M_PI) / 2; })));
    // Half a second at 48 kHz is 24,000 samples of two bytes each.
    ASSERT_EQ(pcm.size(), 48'000);
    // The tone is 300 Hz, 160 samples a period. Sample 12,000 ends 75 whole periods and 40 more is
    // a quarter, the peak: half of 32,767. The slack allows for lossy coding.
    EXPECT_NEAR(Converter::GetInt16(pcm, 2 * (12'000 + 40)), 16'383, 1500);
}

TEST_F(ToolsTest, CamerasAreCapturedIntoPicturesAndFiles) {
    auto* camera = Spawn(R"({"components": {"Camera": {"background": "#FF0000"}}})")->Get<Camera>();
    // An empty rectangle yields no picture.
    EXPECT_EQ(CameraTool::ScreenCapture(*camera, Rect{0, 0, 0, 0}), nullptr);
    CameraTool::ScreenCapture(folder / "part.png", Rect{10, 10, 6, 4});
    const Bitmap part = Bitmap::Decode(File::ReadAll(folder / "part.png"));
    EXPECT_EQ(part.Width(), 6);
    EXPECT_EQ(part.At(0, 0), kRed);

    std::shared_ptr<Texture> picture;
    camera->StartRoutine(
        CameraTool::CaptureByRect(camera, 8, 4, [&](const std::shared_ptr<Texture>& taken) { picture = taken; }));
    // The routine takes its picture in a later frame, so nothing has arrived before this.
    Step(2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixels().At(7, 3), kRed);
    // Capturing must leave no extra camera behind, and the routine also stores its picture under a
    // folder named by date.
    EXPECT_EQ(Camera::All().size(), 1);
    EXPECT_THAT(File::ListFiles(folder / "[Photos]", File::Depth::Recursive),
                testing::ElementsAre(testing::MatchesRegex("[0-9]{8}/IMG_[0-9]{8}_[0-9]{6}.png")));
}

} // namespace
} // namespace Testing
