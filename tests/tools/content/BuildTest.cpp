/*
 * Checks the content build by its effects: a test writes sources into a temporary folder, builds,
 * and compares the report's counts and the files that come out. Most tests use the fixture's tiny
 * converter, whose results are easy to foresee; the last runs the standard recipes on SVG
 * drawings. Builds made through the fixture share one input and one cache folder, so a count
 * depends on the builds before it in the same test.
 */
#include "tools/content/frame/Build.h"

#include "base/Error.h"
#include "tests/support/Folders.h"
#include "tools/content/standard/Recipes.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ContentBuild : public testing::Test {
protected:
    ContentBuild() { m_Folder.Write("in/Assets/A.word", "drum"); }

    /// Builds with one converter, which doubles a .word file into a .txt file.
    BuildReport BuildInto(const std::string& out = "out") {
        // The book is given m_Code as the converter's code, so changing that string stands for
        // editing the converter.
        RecipeBook book(m_Folder / "in", {{"words/Double.cpp", m_Code}});
        book.AddConverter(".word", [](Job& job, const std::string& source) {
            const std::string word = job.ReadText(source);
            job.WriteText(WithExtension(source, ".txt"), word + word);
            // An empty word fails only after its output is written, so the failure test also shows
            // that such output does not replace the old file.
            if (word.empty()) {
                throw Base::Error("no word");
            }
        });
        return Build(book, {.outFolder = m_Folder / out, .cacheFolder = m_Folder / "cache", .threads = 3});
    }

    std::string Text(const std::string& name) const {
        // A missing file reads as "(none)", which tells it from an empty one.
        return std::string(Base::AsText(TryLoad(m_Folder / name).value_or(Base::ToBytes("(none)"))));
    }

    Testing::TempFolder m_Folder;
    std::string m_Code = "first";
};

TEST_F(ContentBuild, RedoesOnlyWhatChanged) {
    m_Folder.Write("in/Assets/B.word", "gong");
    EXPECT_EQ(BuildInto().made, 2);
    // The same text is written again, so rewriting a source does not by itself count as a change.
    m_Folder.Write("in/Assets/A.word", "drum");
    EXPECT_EQ(BuildInto().unchanged, 2);

    m_Folder.Write("in/Assets/A.word", "bell");
    EXPECT_EQ(BuildInto().made, 1);
    EXPECT_EQ(Text("out/Assets/A.txt"), "bellbell");

    m_Code = "second";
    EXPECT_EQ(BuildInto().made, 2);

    // The source and the code are as before, so the spoilt output is restored from the cache and
    // counts as reused, not made.
    m_Folder.Write("out/Assets/B.txt", "scribble");
    EXPECT_EQ(BuildInto().reused, 1);
    EXPECT_EQ(Text("out/Assets/B.txt"), "gonggong");
}

TEST_F(ContentBuild, AnotherCloneReusesResultsUnlessTheyAreDamaged) {
    BuildInto();
    EXPECT_EQ(BuildInto("second").reused, 1);
    // A cached result is named by the hash of its contents, here "drum" doubled, so this spoils
    // the stored A.txt and the third build has to make it anew.
    m_Folder.Write("cache/" + HashOf(Base::AsBytes("drumdrum")), "rot");
    EXPECT_EQ(BuildInto("third").made, 1);
    EXPECT_EQ(Text("second/Assets/A.txt") + Text("third/Assets/A.txt"), "drumdrumdrumdrum");
}

TEST_F(ContentBuild, AFinishedFileReplacesTheGeneratedOneWhileItIsThere) {
    BuildInto();
    const std::string supplied = m_Folder.Write("in/Assets/A.txt", "by hand");
    EXPECT_THAT(BuildInto().errors, ElementsAre());
    EXPECT_EQ(Text("out/Assets/A.txt"), "by hand");
    std::filesystem::remove(supplied);
    BuildInto();
    EXPECT_EQ(Text("out/Assets/A.txt"), "drumdrum");
}

TEST_F(ContentBuild, AFailureKeepsTheOldFileAndRemovalTakesOnlyOurOwn) {
    BuildInto();
    m_Folder.Write("out/Assets/Foreign.txt", "mine");
    const std::string source = m_Folder.Write("in/Assets/A.word", "");
    EXPECT_THAT(BuildInto().errors, ElementsAre("Assets/A.word: no word"));
    // A second build without any change must report the failure again, not take the source as
    // done.
    EXPECT_THAT(BuildInto().errors, ElementsAre("Assets/A.word: no word"));
    EXPECT_EQ(Text("out/Assets/A.txt"), "drumdrum");

    std::filesystem::remove(source);
    EXPECT_EQ(BuildInto().removed, 1);
    EXPECT_EQ(Text("out/Assets/A.txt") + Text("out/Assets/Foreign.txt"), "(none)mine");
}

TEST_F(ContentBuild, ADrawingFollowsTheDrawingsThatItUses) {
    const auto svg = [](const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)" + body + "</svg>";
    };
    const auto draw = [&](const std::string& colour) {
        m_Folder.Write("in/Assets/Parts.svg", svg(R"(<rect id="a" width="4" height="4" fill=")" + colour + "\"/>"));
        RecipeBook book(m_Folder / "in", {{"standard/", ""}, {"kit/Picture", ""}});
        RegisterStandardRecipes(book);
        return Build(book, {.outFolder = m_Folder / "out", .only = {".svg"}}).errors;
    };
    m_Folder.Write("in/Assets/Icon.svg", svg(R"(<use href="Parts.svg#a"/>)"));
    m_Folder.Write("in/Assets/Broken.svg", "<svg");
    for (const char* colour : {"red", "blue"}) {
        EXPECT_THAT(draw(colour), ElementsAre(HasSubstr("Broken.svg")));
        // Icon.svg shows the whole square of Parts.svg, so the pictures must match. In the blue
        // round only Parts.svg has changed, and an icon that was not redrawn would still be red.
        EXPECT_EQ(Text("out/Assets/Icon.png"), Text("out/Assets/Parts.png"));
    }
    // Two missing pictures would also compare equal, so this makes sure that there is one.
    EXPECT_THAT(Text("out/Assets/Icon.png"), HasSubstr("PNG"));
}

} // namespace
} // namespace Content
