/*
 * Writes a small bundle in memory, then opens it from a file or from bytes and reads its assets
 * back. Asynchronous opening and loading return a request at once, which holds a result or an
 * error after the next Step. The format test damages the same bundle in every position and expects
 * each change to be detected.
 */
#include "engine/assets/AssetBundle.h"

#include "base/File.h"
#include "engine/scene/Template.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using AssetBundleTest = Testing::EngineTest;

const std::map<std::string, Base::Bytes> kFiles{{"Assets/A.txt", Base::ToBytes("text")},
                                                {"Assets/B.template", Base::ToBytes("{}")}};

TEST_F(AssetBundleTest, OpensInsideALargerFileAndLoadsInALaterFrame) {
    // "before" takes six bytes, so the bundle starts at offset 6; offset 5 must fail and name the
    // file.
    const std::string path =
        folder.Write("container", "before" + std::string(Base::AsText(BundleFormat::Write(kFiles))) + "after");
    const auto open = AssetBundle::OpenFileAsync(path, 6);
    const auto misplaced = AssetBundle::OpenFileAsync(path, 5);
    EXPECT_FALSE(open->isDone);
    Step();
    EXPECT_THAT(misplaced->error, HasSubstr(path));
    ASSERT_NE(open->result, nullptr);

    const auto first = open->result->LoadAssetAsync("Assets/A.txt");
    const auto again = open->result->LoadAssetAsync("Assets/A.txt", Base::Type::Of<TextAsset>());
    const auto mistyped = open->result->LoadAssetAsync("Assets/A.txt", Base::Type::Of<Template>());
    const auto missing = open->result->LoadAssetAsync("Assets/C.txt");
    Step();
    EXPECT_EQ(dynamic_cast<TextAsset&>(*first->result).Text(), "text");
    EXPECT_EQ(again->result, first->result);
    // A type mismatch finishes the request without a result.
    EXPECT_TRUE(mistyped->isDone && !mistyped->result);
    EXPECT_THAT(missing->error, HasSubstr("Assets/C.txt"));
}

TEST(BundleFormat, NoChangedOrMissingByteGoesUnnoticed) {
    // Reads every file, because damage to contents may only show when they are read, not on
    // opening.
    const auto readAll = [](const Base::Bytes& bytes) {
        const auto bundle = AssetBundle::OpenMemory(bytes);
        for (const std::string& name : bundle->Names()) {
            EXPECT_EQ(bundle->Read(name), kFiles.at(name));
        }
    };
    const Base::Bytes sound = BundleFormat::Write(kFiles);
    readAll(sound);
    for (std::ptrdiff_t i = 0; i < std::ssize(sound); ++i) {
        Base::Bytes changed = sound;
        changed[i] ^= 0x10U;
        EXPECT_THROW(readAll(changed), Base::Error) << i;
        // Keeps only the first i bytes, starting with none at all.
        EXPECT_THROW(readAll({sound.begin(), sound.begin() + i}), Base::Error) << i;
    }
}

} // namespace
