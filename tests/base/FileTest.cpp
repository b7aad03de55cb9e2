#include "base/File.h"

#include "base/Error.h"
#include "base/Stream.h"
#include "tests/support/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace {

using namespace Base;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Stream, MemoryAndFileBehaveAlike) {
    const Testing::TempFolder folder;
    MemoryStream memory;
    FileStream file(folder / "file", FileMode::Create);
    for (Stream* stream : std::initializer_list<Stream*>{&memory, &file}) {
        stream->WriteLittleEndian<std::int32_t>(-2);
        stream->SetPosition(6);
        stream->Write7BitEncodedInt32(300);
        stream->SetPosition(3);
        stream->Write(Bytes{7, 8});
        stream->SetLength(9);
        stream->SetPosition(0);
        EXPECT_THAT(stream->ReadToEnd(), ElementsAre(0xFE, 0xFF, 0xFF, 7, 8, 0, 0xAC, 2, 0));

        stream->SetPosition(6);
        EXPECT_EQ(stream->Read7BitEncodedInt32(), 300);
        EXPECT_THROW(static_cast<void>(stream->ReadBytes(INT64_MAX)), Error);
        EXPECT_THROW(static_cast<void>(stream->ReadLittleEndian<std::uint16_t>()), Error);
        stream->SetLength(2);
        EXPECT_EQ(stream->Position(), 2);
    }
    FileStream(folder / "file", FileMode::Append).Write(Bytes{9});
    EXPECT_THAT(File::ReadAll(folder / "file"), ElementsAre(0xFE, 0xFF, 9));
}

/// Writes the text into a pipe on a thread of its own, and closes the pipe's end once done. Going first, it stops and
/// closes the end as well: a reader that fails while the pipe is full then fails at once, rather than waiting for a
/// writer that waits for it.
class PipeWriter {
public:
    PipeWriter(int end, std::string text)
        : m_Thread([end, text = std::move(text)](const std::stop_token& stop) {
              fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
              for (std::string_view rest = text; !rest.empty() && !stop.stop_requested();) {
                  pollfd room{.fd = end, .events = POLLOUT, .revents = 0};
                  if (poll(&room, 1, 50) == 0) {
                      continue; // Still full: time to look at the stop again.
                  }
                  const ssize_t written = write(end, rest.data(), rest.size());
                  if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
                      continue;
                  }
                  if (written <= 0) {
                      // The reader then meets the end of the pipe early, and fails on what it lacks.
                      ADD_FAILURE() << "The pipe took none of the last " << rest.size() << " bytes: "
                                    << (written < 0 ? std::generic_category().message(errno) : "write gave 0");
                      break;
                  }
                  rest.remove_prefix(static_cast<std::size_t>(written));
              }
              close(end);
          }) {}

private:
    std::jthread m_Thread; // Asked to stop and joined when the writer goes.
};

/// Several times what a pipe holds at once.
std::string ManyNumbers() {
    std::string numbers;
    for (int i = 0; i < 50'000; ++i) {
        numbers += std::to_string(i) + ',';
    }
    return numbers;
}

TEST(File, APipeIsReadInOrderUntilItsWriterCloses) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const std::string sent = ManyNumbers();
    PipeWriter writer(ends[1], sent);
    const std::string path = "/dev/fd/" + std::to_string(ends[0]);
    {
        FileStream stream(path, FileMode::Read);
        EXPECT_TRUE(stream.IsInOrder());
        Bytes start(2);
        stream.ReadExactly(start);
        EXPECT_EQ(AsText(start), "0,");
        EXPECT_THAT([&] { stream.SetPosition(0); }, ThrowsMessage<Error>(HasSubstr(path)));
        stream.SetPosition(2);
    }
    EXPECT_EQ(File::ReadText(path), sent.substr(2));
    close(ends[0]);
}

TEST(File, APipesWriterStopsWhenItsReaderLeavesFirst) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const std::string sent = ManyNumbers();
    {
        const PipeWriter writer(ends[1], sent);
        Bytes start(2);
        FileStream("/dev/fd/" + std::to_string(ends[0]), FileMode::Read).ReadExactly(start);
    } // As a reader that throws leaves, with the pipe full.
    const std::string rest = File::ReadText("/dev/fd/" + std::to_string(ends[0]));
    EXPECT_LT(rest.size(), sent.size() - 2) << "the writer closed its end before it had written all";
    EXPECT_EQ(rest, sent.substr(2, rest.size()));
    close(ends[0]);
}

TEST(File, ReplaceLeavesTheOldContentsOrTheNewWhicheverStepFails) {
    const Testing::TempFolder folder;
    const std::string path = folder.Write("file", "old");
    for (int failing = 1;; ++failing) {
        int count = 0;
        try {
            const File::FaultInjector fault([&](File::Operation, const std::string&) { return ++count == failing; });
            File::Replace(path, "new");
            break;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder.Path().string()));
        }
        EXPECT_THAT(File::ReadText(path), testing::AnyOf("old", "new"));
        EXPECT_THAT(File::ListFiles(folder.Path()), ElementsAre("file"));
    }
    EXPECT_EQ(File::ReadText(path), "new");
}

TEST(File, ListsAndRemoves) {
    const Testing::TempFolder folder;
    File::Write(folder / "b/c/d.txt", "\xEF\xBB\xBFtext");
    File::Write(folder / "a.txt", "");
    EXPECT_EQ(File::ReadText(folder / "b/c/d.txt"), "text");
    EXPECT_THAT(File::ListFiles(folder.Path(), File::Depth::Recursive), ElementsAre("a.txt", "b/c/d.txt"));
    EXPECT_THAT(File::ListFolders(folder.Path()), ElementsAre("b"));
    EXPECT_THAT([&] { return File::ReadAll(folder / "b"); }, ThrowsMessage<Error>(HasSubstr(folder / "b")));
    File::RemoveFolder(folder / "b");
    File::Delete(folder / "b");
    EXPECT_THAT(File::ListFiles(folder / "b"), testing::IsEmpty());
}

TEST(File, AFullDiskIsToldFromABrokenOneAndItsRoomIsAskedOfTheNearestFolder) {
    // /dev/full answers every write as a disk without room would.
    EXPECT_THROW(File::Write("/dev/full", "x"), DiskFullError);
    const Testing::TempFolder folder;
    const std::string path = folder.Write("file", "x");
    {
        const File::FaultInjector broken([](File::Operation, const std::string&) { return true; });
        EXPECT_THAT([&] { File::Write(path, "y"); }, testing::Throws<Error>(testing::Truly([](const Error& error) {
                        return dynamic_cast<const DiskFullError*>(&error) == nullptr;
                    })));
    }

    // A folder that is still to be made has the room of the disk that will hold it.
    const std::int64_t room = File::FreeSpace(folder.Path());
    EXPECT_GT(room, 0);
    EXPECT_NEAR(static_cast<double>(File::FreeSpace(folder / "not/yet/made")), static_cast<double>(room), 1 << 20);
    const File::FreeSpaceInjector small(1000);
    EXPECT_EQ(File::FreeSpace(folder.Path()), 1000);
}

} // namespace
