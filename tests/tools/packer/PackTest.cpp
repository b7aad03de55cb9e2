/*
 * Packs a small content tree in a temporary folder and inspects what comes out: file names,
 * version list, built-in bundle, and the bytes themselves when packing is repeated. The fixture
 * writes a manifest and a few assets that refer to one another, and each test changes that tree
 * before packing again. Repeated packs go to the same output folder unless a test names another,
 * so leftovers of an earlier pack are part of what is tested.
 */
#include "tools/packer/Pack.h"

#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/AssetBundle.h"
#include "framework/resource/lists/BuiltinVersionListSerializer.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace {

namespace File = Base::File;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

constexpr std::string_view kManifest = R"({
    "builtIn": ["First.scene"],
    "groups": [{"name": "Base"}, {"name": "Drum", "after": "Base"}, {"name": "Battle", "after": "Base"}],
    "resources": [{"name": "Common", "group": "Base", "assets": ["Common/*"]},
                  {"name": "Drum", "group": "Drum", "assets": ["**Drum/**"]},
                  {"name": "Battle", "group": "Battle", "assets": ["Battle/*"]}]})";

class PackTest : public testing::Test {
protected:
    PackTest() {
        folder.Write("resources.json", kManifest);
        folder.Write("content/Streaming/Config.txt", "{}");
        Write("First.scene", R"({"font": "Assets/Common/Font.ttf", "logo": "Assets/Logo.png"})");
        Write("Logo.png", "logo");
        Write("Common/Font.ttf", "font");
        Write("Models/Drum/Frog.glb", "frog");
        // The part after # names something inside the file, so the dependency is on Frog.glb
        // itself. This one asset makes Battle depend on both other resources.
        Write("Battle/Map.template", R"({"a": ["Assets/Models/Drum/Frog.glb#Leg"], "b": "Assets/Common/Font.ttf"})");
    }

    void Write(const std::string& asset, std::string_view contents) const {
        folder.Write("content/Assets/" + asset, contents);
    }

    // Without a version the packer chooses one from the content. The budget is small so that a few
    // short files exceed it.
    Packer::Report Pack(const std::string& output = "packed", std::optional<int> version = std::nullopt) const {
        return Packer::Pack({.contentFolder = folder / "content",
                             .manifestPath = folder / "resources.json",
                             .outputFolder = folder / output,
                             .resourceVersion = version,
                             .budget = 10'000});
    }

    // Names are kept relative to the folder, so that snapshots of two output folders can be equal.
    [[nodiscard]] std::map<std::string, Base::Bytes> Snapshot(const std::string& path) const {
        std::map<std::string, Base::Bytes> files;
        for (const std::string& name : File::ListFiles(folder / path, File::Depth::Recursive)) {
            files[name] = File::ReadAll(folder / (path + "/" + name));
        }
        return files;
    }

    Testing::TempFolder folder;
};

TEST_F(PackTest, WritesThePackageTheReleaseAndTheBuiltInBundle) {
    const Packer::Report report = Pack("packed", 7);
    EXPECT_EQ(report.releaseFolder, folder / "packed/Release/Full/1_0_0_7/Android");
    EXPECT_THAT(File::ListFiles(folder / "packed/Latest"),
                ElementsAre("AndroidVersion.txt", MatchesRegex(R"(Battle\.[0-9a-f]{8}\.dat)"), HasSubstr("Common."),
                            HasSubstr("Drum."), MatchesRegex(R"(ZellFrameworkVersion\.[0-9a-f]{8}\.dat)")));
    EXPECT_THAT(File::ListFiles(folder / "packed/Streaming", File::Depth::Recursive),
                ElementsAre("Config.txt", "Package/Battle.dat", "Package/Common.dat", "Package/Drum.dat",
                            "Package/ZellFrameworkVersion.dat"));
    // The scene brings along what it refers to, even the font, which the Common resource holds
    // too.
    EXPECT_THAT(Engine::AssetBundle::OpenFile(folder / "packed/BuiltIn.dat")->Names(),
                ElementsAre("Assets/Common/Font.ttf", "Assets/First.scene", "Assets/Logo.png"));
    EXPECT_THAT(File::ReadText(folder / "packed/Assets/GameMain/Configs/ResourceBuilder.xml"),
                AllOf(HasSubstr(">7</InternalResourceVersion>"), HasSubstr(">" + folder / "packed/Release<")));

    ZellFramework::PackageVersionListSerializer serializer;
    ZellStage::Runtime::BuiltinVersionListSerializer::Register(serializer);
    Base::FileStream file(folder / "packed/Streaming/Package/ZellFrameworkVersion.dat", Base::FileMode::Read);
    const ZellFramework::PackageVersionList list = serializer.Deserialize(file);
    // Assets follow the order of the manifest's resources, not of their names: the font is 0, the
    // frog 1 and the map 2.
    EXPECT_THAT(list.Assets().at(2).DependencyAssetIndexes, testing::UnorderedElementsAre(0, 1));
    // Battle needs the frog, and so Drum's resource; the font's has come with Base.
    using Set = ZellFramework::ListedResourceSet;
    // Resource 1 is in two groups because Battle comes after Base alone, so Drum may not have been
    // fetched yet.
    EXPECT_THAT(list.ResourceGroups(), ElementsAre(Set{"Base", {0}}, Set{"Drum", {1}}, Set{"Battle", {1, 2}}));
}

TEST_F(PackTest, TheSameInputGivesTheSameBytesWhateverWasThereBefore) {
    const int version = Pack("fresh").resourceVersion;
    // One asset of twice the budget cannot be split, so it must give a warning and not an error.
    Write("Battle/Extra.bytes", std::string(20'000, 'x'));
    const Packer::Report other = Pack();
    EXPECT_NE(other.resourceVersion, version);
    EXPECT_THAT(other.warnings, ElementsAre(HasSubstr("Assets/Battle/Extra.bytes")));
    File::Delete(folder / "content/Assets/Battle/Extra.bytes");
    Pack();
    // Equal snapshots also mean that the release folder and the parts of the pack with the extra
    // asset are gone.
    EXPECT_TRUE(Snapshot("packed/Release") == Snapshot("fresh/Release"));
    EXPECT_TRUE(Snapshot("packed/Streaming") == Snapshot("fresh/Streaming"));

    // With each write made to fail, packing unchanged input must still succeed, so it may not
    // rewrite files that are already right.
    const File::FaultInjector noWrites(
        [](File::Operation operation, const std::string&) { return operation == File::Operation::Write; });
    EXPECT_NO_THROW(Pack());
}

TEST_F(PackTest, ALargeResourceIsSplitSoThatANewAssetTouchesOnePart) {
    for (int i = 0; i < 30; ++i) {
        Write(Base::Format("Drum/{0}.png", i), std::string(2000, static_cast<char>(i)));
    }
    Pack();
    const auto before = Snapshot("packed/Streaming/Package");
    // Without a split there would be four files. Thirty assets of 2,000 bytes and the frog need at
    // least seven parts of 10,000, which with Common, Battle and the list makes ten.
    EXPECT_GT(before.size(), 9U);
    Write("Drum/new.png", std::string(2000, 'n'));
    Pack();
    const auto after = Snapshot("packed/Streaming/Package");
    for (const auto& [name, bytes] : after) {
        EXPECT_LE(bytes.size(), 10'000U) << name;
    }
    // Counts the earlier files that have no twin of the same name and bytes afterwards. A part
    // that is wholly new does not count.
    const auto changed =
        std::ranges::count_if(before, [&](const auto& file) { return std::ranges::count(after, file) == 0; });
    EXPECT_LE(changed, 2) << "one part and the list";
}

TEST_F(PackTest, AFaultIsNamedAndNothingIsWritten) {
    // Each file is deleted after its case, so that the next meets one fault only. The long name
    // fits the file system at 245 bytes, but "Assets/Battle/" adds 14 and makes 259.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Battle/A.material", R"({"t": "Assets/Gone.png"})", "Assets/Battle/A.material: refers to Assets/Gone.png"},
        {"Battle/A.template", R"({"t": "Assets/Battle/A.template"})",
         "a cycle: Assets/Battle/A.template -> Assets/Battle/A.template"},
        {"Battle/A.clip", "{", "Assets/Battle/A.clip: "},
        {"Battle/First.scene", "{}", "has the same bare name"},
        {"Battle/Deep/A.png", "", "Assets/Battle/Deep/A.png: no resource of the manifest claims it"},
        {"Battle/" + std::string(245, 'x'), "", "a name may have 255 bytes"},
    };
    for (const auto& [asset, contents, message] : cases) {
        Write(asset, contents);
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<Base::Error>(HasSubstr(message)));
        File::Delete(folder / ("content/Assets/" + asset));
    }
    folder.Write("resources.json", R"({"groups": [{"name": "A"}], "resources": [{"name": "a.b", "group": "A"}]})");
    EXPECT_THAT([&] { Pack(); }, ThrowsMessage<Base::Error>(HasSubstr("resources.json: the name 'a.b' is illegal")));
    // Holds only if the packer finds these faults before it creates its output folder.
    EXPECT_FALSE(File::FolderExists(folder / "packed"));
}

} // namespace
