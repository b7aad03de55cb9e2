/*
 * Checks what the desktop functions hand to other programs, and how they read the answers, by
 * putting shell scripts in the place of those programs. Install() writes a script that records its
 * arguments and then acts as told; Arguments() reads the record back. The gallery and the
 * permissions are tested without any program.
 */
#include "engine/os/Desktop.h"

#include "base/File.h"
#include "engine/os/Gallery.h"
#include "engine/os/Permission.h"
#include "tests/engine/support/EngineTest.h"

#include <cstdlib>

namespace Engine {
namespace {

using testing::ElementsAre;

/// The desktop's programs are scripts on a PATH of our own, which write down their arguments.
class DesktopTest : public Testing::EngineTest {
protected:
    // PATH holds this one folder, so a program that no test has installed cannot be found.
    DesktopTest() { setenv("PATH", (folder / "bin").c_str(), 1); }
    ~DesktopTest() override { setenv("PATH", m_Path.c_str(), 1); }

    void Install(const std::string& program, const std::string& then = "") const {
        // printf repeats its format for each argument, so the brackets show where one ends: a and
        // "b c" give [a][b c]. The record is written first, since the added commands may exit.
        const std::string script = "#!/bin/sh\nprintf '[%s]' \"$@\" > " + folder / "arguments" + "\n" + then;
        std::filesystem::permissions(folder.Write("bin/" + program, script), std::filesystem::perms::owner_all);
    }

    [[nodiscard]] std::string Arguments() const {
        return Base::File::Exists(folder / "arguments") ? Base::File::ReadText(folder / "arguments") : "";
    }

private:
    // Initialized before the constructor's body replaces PATH, so the destructor can put the old
    // value back.
    std::string m_Path = std::getenv("PATH");
};

TEST_F(DesktopTest, OpensOnlyWebAddressesAndFoldersAndEachAsOneArgument) {
    EXPECT_THROW(Desktop::OpenUrl("https://example.org"), Base::Error) << "there is no opener yet";
    Install("xdg-open");
    // With the opener installed, a throw now comes from the address itself: empty, an option, a
    // local file or another scheme.
    for (const char* refused : {"", "--help", "file:///bin/sh", "/bin/sh", "javascript:1"}) {
        EXPECT_THROW(Desktop::OpenUrl(refused), Base::Error) << refused;
    }
    EXPECT_THROW(Desktop::OpenFolder(folder / "bin/xdg-open"), Base::Error);

    // A shell on the way would run the echo commands or split at the space and the semicolon. One
    // pair of brackets shows that the text arrived untouched.
    Desktop::OpenUrl("https://example.org/a b;$(echo x)`echo y`");
    EXPECT_TRUE(StepUntil([&] { return Arguments() == "[https://example.org/a b;$(echo x)`echo y`]"; }));
    Desktop::OpenFolder(folder / "bin");
    EXPECT_TRUE(StepUntil([&] { return Arguments() == "[" + folder / "bin" + "]"; }));
}

TEST_F(DesktopTest, AFileDialogTellsAChoiceACancellationAndAFailureApart) {
    const Desktop::FileDialog dialog{
        Desktop::FileDialog::Choose::Files, "选择文件", "/tmp", {{"图片", {"*.jpg", "*.png"}}}};
    // Each printed line is one path. The "|" in the second name must not split it, though zenity
    // separates several files by that sign unless told otherwise.
    Install("zenity", "echo '/a/one two.png'; echo '/a/三|.png'");
    EXPECT_THAT(Desktop::ShowFileDialog(dialog), ElementsAre("/a/one two.png", "/a/三|.png"));
    EXPECT_THAT(Arguments(), testing::EndsWith(
                                 "[--title=选择文件][--multiple][--filename=/tmp/][--file-filter=图片 | *.jpg *.png]"));
    // Status 1 means that the person cancelled, which is an empty choice and no error. Any list of
    // files is thus told apart from the failure with 255 below.
    Install("zenity", "exit 1");
    EXPECT_THAT(Desktop::ShowFileDialog(dialog), ElementsAre());
    Install("zenity", "exit 255");
    EXPECT_THROW(std::ignore = Desktop::ShowFileDialog(dialog), Base::Error);
}

TEST_F(DesktopTest, TheGalleryTakesFileNamesOnly) {
    const std::string path = Gallery::Save("poster.png", Base::AsBytes("picture"));
    EXPECT_EQ(path, Application::Settings().galleryFolder + "/poster.png");
    EXPECT_EQ(Base::File::ReadText(path), "picture");
    // The name would lead out of the gallery's folder.
    EXPECT_THROW(Gallery::Save("../poster.png", Base::AsBytes("picture")), Base::Error);
}

TEST_F(DesktopTest, ARequestGrantsWhatWasNotRefused) {
    using namespace Permission;
    EXPECT_TRUE(Has(kWriteStorage));
    Set(kWriteStorage, State::Unasked);
    EXPECT_FALSE(Has(kWriteStorage));
    // An unasked permission is granted by the request itself, while one already refused stays
    // refused.
    EXPECT_TRUE(Request(kWriteStorage));
    Set(kWriteStorage, State::Refused);
    EXPECT_FALSE(Request(kWriteStorage));
}

} // namespace
} // namespace Engine
