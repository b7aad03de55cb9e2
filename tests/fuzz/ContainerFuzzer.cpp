// The input is XORed over the tables of a sound container. One that then loads must work: every file can be read, and
// writing and deleting another changes none of them.

#include "framework/resource/filesystem/FileSystem.h"

#include <cstdlib>

namespace {

using namespace ZellFramework;
constexpr auto kAccess = FileSystemAccess::ReadWrite;

// Lets a container own a stream, as it must, while the bytes stay with the caller. The memory must
// outlive the container, and two containers over the same memory share its position as well as its
// bytes.
class SharedMemory final : public FileSystemStream {
public:
    explicit SharedMemory(Base::MemoryStream& memory) : m_Memory(memory) {}

    [[nodiscard]] std::int64_t Length() const override { return m_Memory.Length(); }
    void SetLength(std::int64_t length) override { m_Memory.SetLength(length); }
    [[nodiscard]] std::int64_t Position() const override { return m_Memory.Position(); }
    void SetPosition(std::int64_t position) override { m_Memory.SetPosition(position); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return m_Memory.Read(buffer); }
    void Write(Base::ByteView bytes) override { m_Memory.Write(bytes); }
    void Flush() override {}

private:
    Base::MemoryStream& m_Memory;
};

// Deleting "b" after "c" was written gives an image shaped by a deletion as well as by writes. The
// container is declared after the memory, so it is destroyed while its stream can still reach it.
Base::Bytes SoundContainer() {
    Base::MemoryStream memory;
    const auto container = FileSystem::Create("box", kAccess, std::make_unique<SharedMemory>(memory), 4, 8);
    container->WriteFile("a", Base::Bytes(5000, 1));
    container->WriteFile("b", Base::Bytes(10, 2));
    container->WriteFile("c", Base::Bytes(10, 3));
    container->DeleteFile("b");
    return memory.Take();
}

std::map<std::string, Base::Bytes> Contents(IFileSystem& container) {
    std::map<std::string, Base::Bytes> files;
    for (const ZellFileInfo& file : container.GetAllFileInfos()) {
        // A listed file that cannot be read makes value() throw, and nothing here catches that, so
        // the fuzzer reports it.
        files[file.Name] = container.ReadFile(file.Name).value();
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and copied for each input, so no input sees the damage done by
    // another.
    static const Base::Bytes sound = SoundContainer();
    Base::Bytes bytes = sound;
    // A zero byte changes nothing: the input 00 00 01 flips one bit of the third byte. Bytes
    // beyond the container are ignored, and an empty input leaves it sound.
    for (std::size_t i = 0; i < std::min(size, bytes.size()); ++i) {
        bytes[i] ^= data[i];
    }
    Base::MemoryStream memory(std::move(bytes));
    const auto load = [&] { return FileSystem::Load("box", kAccess, std::make_unique<SharedMemory>(memory)); };

    std::unique_ptr<FileSystem> container;
    try {
        // Only this load may refuse the bytes. The later steps stand outside the try, since a
        // container that was accepted has to work.
        container = load();
    } catch (const InvalidFileSystemError&) {
        return 0;
    }
    const auto before = Contents(*container);
    container->WriteFile("a name that no input is likely to find", Base::Bytes(3000, 4));
    container->DeleteFile("a name that no input is likely to find");
    // Loads anew from the same memory, so the comparison covers what was stored and not just what
    // the first container remembers.
    if (Contents(*load()) != before) {
        std::abort();
    }
    return 0;
}
