/*
 * Checks the file container at three levels: the exact numbers in its tables, its behaviour
 * against a plain map under random changes, and its state after a write that breaks off. The
 * container stores files in clusters of 4096 bytes, described by a fixed table of blocks and a
 * table of names at the front. The tests read the file on disk directly or load it a second time,
 * so they see what was really written and not what an open container remembers. Damaged tables and
 * read-only packages are covered at the end.
 */
#include "framework/resource/filesystem/FileSystem.h"

#include "base/File.h"
#include "framework/resource/filesystem/AndroidFileSystemStream.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using namespace ZellFramework;
using Base::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::map<std::string, Bytes>;

constexpr auto kAccess = FileSystemAccess::ReadWrite;

/// Syncing would only slow these tests down.
class UnsyncedStream final : public FileSystemStream {
public:
    // Forwards everything but Flush() to the real stream, so the data and the order of the writes
    // are the ones used outside the tests.
    UnsyncedStream(const std::string& path, bool createNew) : m_File(path, kAccess, createNew) {}

    [[nodiscard]] std::int64_t Length() const override { return m_File.Length(); }
    void SetLength(std::int64_t length) override { m_File.SetLength(length); }
    [[nodiscard]] std::int64_t Position() const override { return m_File.Position(); }
    void SetPosition(std::int64_t position) override { m_File.SetPosition(position); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return m_File.Read(buffer); }
    void Write(Base::ByteView bytes) override { m_File.Write(bytes); }
    void Flush() override {}

private:
    CommonFileSystemStream m_File;
};

class FileSystemTest : public testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<FileSystem> Create(int maxFiles, int maxBlocks) const {
        return FileSystem::Create(path, kAccess, std::make_unique<UnsyncedStream>(path, true), maxFiles, maxBlocks);
    }
    [[nodiscard]] std::unique_ptr<FileSystem> Load() const {
        return FileSystem::Load(path, kAccess, std::make_unique<UnsyncedStream>(path, false));
    }

    // Goes through the container's own list, so a file that is listed but cannot be read throws
    // here.
    static Files Contents(IFileSystem& container) {
        Files files;
        for (const ZellFileInfo& file : container.GetAllFileInfos()) {
            files[file.Name] = container.ReadFile(file.Name).value();
        }
        return files;
    }

    // Reads little-endian numbers straight from the file, past the container that may still have
    // it open.
    [[nodiscard]] std::vector<std::int32_t> Numbers(std::int64_t offset, std::size_t count) const {
        Base::FileStream file(path, Base::FileMode::Read);
        file.SetPosition(offset);
        std::vector<std::int32_t> numbers(count);
        std::ranges::generate(numbers, [&] { return file.ReadLittleEndian<std::int32_t>(); });
        return numbers;
    }

    Testing::TempFolder folder;
    const std::string path = folder / "box.dat";
};

TEST_F(FileSystemTest, LaysOutItsRecordsAndMergesFreeSpace) {
    const auto box = Create(4, 8);
    EXPECT_THROW(static_cast<void>(Load()), InvalidFileSystemError) << "never written to";
    box->WriteFile("a", Bytes(1, 'a'));
    box->WriteFile("b", Bytes(4097, 'b'));
    box->WriteFile("a", Bytes(5000, 'A'));
    // After the limits 4 and 8 and the count of 3 blocks, each block is a name index, a first
    // cluster and a length. The new "a" was written to clusters 4 and 5 before the old one was
    // released, so block 0 is now free, with the 4096 bytes of cluster 1, while "a" keeps name 0.
    EXPECT_THAT(Numbers(8, 12), ElementsAre(4, 8, 3, /**/ -1, 1, 4096, /**/ 1, 2, 4097, /**/ 0, 4, 5000));

    const Bytes file = Base::File::ReadAll(path);
    // The header takes 20 bytes, the 8 blocks 12 bytes each and a name slot 256, so this is 372,
    // the start of the second name. A slot begins with the length, and the characters are XORed
    // with the bytes from offset 4 on.
    const std::size_t secondName = 20 + 12 * 8 + 256;
    EXPECT_THAT(std::span(file).first(4), ElementsAre('G', 'F', 'F', 0));
    EXPECT_THAT(std::span(file).subspan(secondName, 2), ElementsAre(1, 'b' ^ file[4]));
    EXPECT_EQ(file.at(4 * 4096), 'A');

    box->DeleteFile("b");
    // Clusters 2 and 3 of "b" join the free cluster 1: three clusters in block 1, and block 0 is
    // left unused.
    EXPECT_THAT(Numbers(20, 6), ElementsAre(-1, 0, 0, /**/ -1, 1, 3 * 4096));
    box->WriteFile("c", Bytes(1));
    // The new file takes cluster 1 and the name slot that "b" left; the spare block 0 takes the
    // two clusters that remain.
    EXPECT_THAT(Numbers(20, 6), ElementsAre(-1, 2, 2 * 4096, /**/ 1, 1, 1));
}

TEST_F(FileSystemTest, MatchesAMapThroughRandomChangesAndReloads) {
    // A fixed seed gives the same sequence in each run, so the step in a failure message can be
    // reached again.
    std::mt19937 random(7);
    auto box = Create(6, 40);
    Files model{{"0", {}}};
    box->WriteFile("0", Bytes());
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        // Nine names for six places, so writes are also refused for want of room.
        const std::string name = std::to_string(random() % 9);
        const std::string other = std::to_string(random() % 9);
        if (const auto choice = random() % 8; choice < 4) {
            const Bytes bytes(random() % 4 == 0 ? 0 : random() % 14'000, static_cast<std::uint8_t>(step));
            // The model knows only the limit on files. The 40 blocks must therefore suffice for
            // whatever gaps the changes leave.
            const bool fits = model.contains(name) || model.size() < 6;
            EXPECT_EQ(box->WriteFile(name, bytes), fits);
            if (fits) {
                model[name] = bytes;
            }
        } else if (choice < 6) {
            EXPECT_EQ(box->DeleteFile(name), model.erase(name) > 0);
        } else if (choice == 7) {
            // The new container is loaded before the old one is destroyed, so nothing may depend
            // on the old one's destructor to reach the disk.
            box = Load();
        } else if (box->RenameFile(name, other) && name != other) {
            model[other] = model.extract(name).mapped();
        }
        EXPECT_TRUE(Contents(*box) == model) << step;
    }
    // Six files of up to 13,999 bytes need at most 4 clusters each, 24 in all or 98,304 bytes. The
    // limit leaves room for gaps, but not for a file that grows with each write.
    EXPECT_LT(Base::File::Length(path), 200'000) << "freed space is used again";
}

TEST_F(FileSystemTest, AnInterruptedChangeLeavesEachFileOldOrNew) {
    const Files before{{"a", Bytes(9000, 1)}, {"b", Bytes(10, 2)}, {"c", Bytes(10, 3)}};
    const Files after{{"b", Bytes(20, 4)}, {"c", Bytes(10, 3)}, {"d", Bytes(30'000, 5)}};
    // Round n lets n - 1 file operations through and fails all later ones. Once a round has fewer
    // than n operations it completes undisturbed, and the condition then ends the loop: with 9
    // operations, round 10 is the last.
    for (int failing = 1, count = 1; count >= failing - 1; ++failing) {
        auto box = Create(8, 16);
        std::ranges::for_each(before, [&](const auto& file) { box->WriteFile(file.first, file.second); });
        // Counting starts after the setup, so only the three changes below can be interrupted.
        count = 0;
        try {
            const Base::File::FaultInjector crash(
                [&](Base::File::Operation, const std::string&) { return ++count >= failing; });
            box->DeleteFile("a");
            box->WriteFile("b", after.at("b"));
            box->WriteFile("d", after.at("d"));
        } catch (const Base::Error&) { // NOLINT(bugprone-empty-catch): this is the crash
        }
        box = Load();
        // The container must still be usable after the crash, not just readable. "later" belongs
        // to neither set, so it would fail the check if it stayed.
        box->WriteFile("later", Bytes(5000, 6));
        box->DeleteFile("later");
        const Files found = Contents(*Load());
        // "b" is replaced and "c" is untouched, so both must exist at any point, whereas "a" and
        // "d" may be missing.
        EXPECT_TRUE(found.contains("b") && found.contains("c")) << failing;
        for (const auto& file : found) {
            EXPECT_TRUE(std::ranges::count(before, file) + std::ranges::count(after, file) > 0)
                << failing << file.first;
        }
    }
}

TEST_F(FileSystemTest, RefusesLongNamesAndDamagedRecords) {
    const auto box = Create(2, 2);
    EXPECT_THAT([&] { box->WriteFile(std::string(256, 'x'), Bytes(1)); },
                ThrowsMessage<Base::Error>(HasSubstr("Name '")));
    // Only 254 characters, but the last takes three bytes in UTF-8, which makes 256 bytes. It
    // passes the check on the name and is caught when the name is stored, behind a length of one
    // byte.
    EXPECT_THAT([&] { box->WriteFile(std::string(253, 'x') + "鼓", Bytes(1)); },
                ThrowsMessage<Base::Error>(HasSubstr("String '")));
    EXPECT_TRUE(box->WriteFile(std::string(255, 'x'), Bytes{1, 2, 3}));
    EXPECT_TRUE(box->WriteFile("y", Bytes(1)));
    // Replacing a file needs a block for the new contents before the old one is released, so with
    // both blocks in use even this small write is refused and "y" stays as it was.
    EXPECT_FALSE(box->WriteFile("y", Bytes(2))) << "no block is left";
    // A segment that runs past the end is cut off: from offset 1, two of the three bytes are left.
    EXPECT_EQ(Load()->ReadFileSegment(std::string(255, 'x'), 1, 99), (Bytes{2, 3}));

    const Bytes sound = Base::File::ReadAll(path);
    // Offsets into the tables and the number put there. Block 0, the long name, starts at 20 and
    // block 1, "y", at 32, so 28 and 40 are their lengths. A length of 4097 would need a second
    // cluster, beyond the end of the file.
    const std::pair<int, std::int32_t> damages[] = {
        {12, INT32_MAX}, // The tables pass the end of the file.
        {16, 3},         // More blocks than slots.
        {20, 2},         // A name beyond its table.
        {24, 0},         // A file on top of the tables.
        {24, 2},         // Two files in one cluster.
        {28, -1},        {40, 4097},
    };
    for (const auto& [offset, value] : damages) {
        // Each round starts from the intact copy, so exactly one number is wrong.
        Base::MemoryStream damaged(sound);
        damaged.SetPosition(offset);
        damaged.WriteLittleEndian<std::int32_t>(value);
        Base::File::Write(path, damaged.View());
        EXPECT_THROW(static_cast<void>(Load()), InvalidFileSystemError) << offset;
    }
}

/// Like the platform's, it does a little at a time.
class Packaged final : public IPackagedAssets, public IPackagedInput {
public:
    explicit Packaged(Base::ByteView bytes) : m_Stream(bytes) {}

    // Hands out a fresh input with its own position. The expected name is the part after "assets/"
    // in the path that the test opens.
    std::unique_ptr<IPackagedInput> Open(const std::string& name) override {
        return name == "Package/box.dat" ? std::make_unique<Packaged>(m_Stream.View()) : nullptr;
    }
    [[nodiscard]] std::int64_t Available() const override { return m_Stream.Remaining(); }
    void Reset() override { m_Stream.SetPosition(0); }
    // Skips at most 100 bytes and returns how many it was, which is 0 at the end. A caller has to
    // repeat the call, and to stop when nothing more is skipped.
    std::int64_t Skip(std::int64_t count) override {
        return std::ssize(m_Stream.ReadBytes(std::min({count, Available(), std::int64_t{100}})));
    }
    std::int64_t Read(std::span<std::uint8_t> buffer) override {
        // One byte at a time, so a reader that takes a single call for the whole buffer fails.
        return static_cast<std::int64_t>(m_Stream.Read(buffer.first(1)));
    }

private:
    Base::MemoryStream m_Stream;
};

TEST_F(FileSystemTest, ReadsAContainerInsideAPackage) {
    Create(2, 2)->WriteFile("a", Bytes{1, 2, 3});
    Packaged assets(Base::File::ReadAll(path));
    const std::string inside = "jar:file:///base.apk!/assets/Package/box.dat";
    const auto open = [&](FileSystemAccess access) {
        return std::make_unique<AndroidFileSystemStream>(&assets, inside, access, false);
    };

    EXPECT_EQ(FileSystem::Load(inside, FileSystemAccess::Read, open(FileSystemAccess::Read))->ReadFile("a"),
              (Bytes{1, 2, 3}));
    // Far beyond the end, where skipping makes no more progress: this must be an error, not an
    // endless loop.
    EXPECT_THROW(open(FileSystemAccess::Read)->SetPosition(1'000'000), Base::Error);
    EXPECT_THAT([&] { open(kAccess); },
                ThrowsMessage<Base::Error>("'ReadWrite' is not supported in AndroidFileSystemStream."));
}

} // namespace
