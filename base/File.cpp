/*
 * Does the file and folder work on top of POSIX and std::filesystem. Call runs system calls and
 * Attempt runs library steps; both first let Begin ask an injected decision whether to fail, and
 * both hand failures to Fail, which throws an Error with the operation, path and reason.
 * FileStream keeps its own position, and ReadAll, Write, Replace and Sync are built on it. The
 * injectors' state is shared by the whole process.
 */
#include "base/File.h"

#include "base/Error.h"
#include "base/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

// FileStream is defined here too, so that every call to the operating system passes the one fault seam.

namespace Base {
namespace {

namespace fs = std::filesystem;
using File::Operation;

// Lets Begin pass without taking the mutex while no injector is in force.
std::atomic<bool> g_Injecting = false;
// Guards the decision and the reason below, which are set and cleared together.
std::mutex g_InjectorMutex;
File::FaultInjector::Decision g_ShouldFail;
std::errc g_InjectedReason = std::errc::io_error;
/// Below 0 while no FreeSpaceInjector lives.
std::atomic<std::int64_t> g_InjectedFreeSpace = -1;

[[noreturn]] void Fail(Operation operation, const std::string& path, std::error_code reason) {
    // Indexed by the value of Operation, so the verbs must stand in the order of its members.
    static constexpr const char* kVerbs[] = {"open",    "read",   "write",       "resize",        "sync",
                                             "move to", "delete", "make folder", "remove folder", "list folder"};
    const std::string text =
        std::string("Can not ") + kVerbs[static_cast<int>(operation)] + " '" + path + "': " + reason.message() + ".";
    // std::errc has no name for an exceeded quota, so that one is compared by its errno number.
    if (reason == std::errc::no_space_on_device || reason == std::error_condition(EDQUOT, std::generic_category())) {
        throw DiskFullError(text);
    }
    throw Error(text);
}

void Begin(Operation operation, const std::string& path) {
    if (g_Injecting) {
        const std::scoped_lock lock(g_InjectorMutex);
        // The decision is tested again under the lock, because its injector may have gone since
        // the flag was read. It runs with the mutex held, so it must not use these file functions
        // itself, or it would wait for its own lock.
        if (g_ShouldFail && g_ShouldFail(operation, path)) {
            Fail(operation, path, std::make_error_code(g_InjectedReason));
        }
    }
}

/// Makes a system call that answers -1 and sets errno on failure, again if a signal interrupts it.
auto Call(Operation operation, const std::string& path, auto call) {
    // Asked once for each operation, not again for each retry after a signal.
    Begin(operation, path);
    while (true) {
        if (const auto result = call(); result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            Fail(operation, path, {errno, std::generic_category()});
        }
    }
}

/// Runs a step of std::filesystem, which throws its own errors.
void Attempt(Operation operation, const std::string& path, auto step) {
    Begin(operation, path);
    try {
        step();
    } catch (const fs::filesystem_error& error) {
        Fail(operation, path, error.code());
    }
}

int OpenFlags(FileMode mode) {
    switch (mode) {
    case FileMode::Read:
        return O_RDONLY;
    case FileMode::ReadWrite:
        return O_RDWR;
    case FileMode::Create:
        return O_RDWR | O_CREAT | O_TRUNC;
    // Opens like Create but keeps the contents. O_APPEND is left out because on Linux it makes
    // pwrite ignore its offset, while FileStream writes at m_Position.
    case FileMode::Append:
        break;
    }
    return O_RDWR | O_CREAT;
}

std::vector<std::string> List(const std::string& folder, File::Depth depth, fs::file_type type) {
    std::vector<std::string> names;
    if (!File::FolderExists(folder)) {
        return names;
    }
    Attempt(Operation::List, folder, [&] {
        for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
            if (depth == File::Depth::TopLevel) {
                // Has to be repeated for each entry, since moving on to the next one turns
                // recursion back on.
                entry.disable_recursion_pending();
            }
            if (entry->status().type() == type) {
                names.push_back(entry->path().lexically_relative(folder).generic_string());
            }
        }
    });
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace

FileStream::FileStream(std::string path, FileMode mode) : m_Path(std::move(path)) {
    m_Descriptor =
        Call(Operation::Open, m_Path, [&] { return ::open(m_Path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666); });
    // Such a descriptor has no offset to read or write at, so pread and pwrite fail on it.
    m_IsInOrder = ::lseek(m_Descriptor, 0, SEEK_CUR) < 0 && errno == ESPIPE;
    // Later reads and writes pass m_Position explicitly and leave the descriptor's own offset
    // alone, so appending means starting at the end: at 120 for a file of 120 bytes.
    if (mode == FileMode::Append && !m_IsInOrder) {
        m_Position = std::max<std::int64_t>(0, ::lseek(m_Descriptor, 0, SEEK_END));
    }
}

// Does not go through Call, because an Error that left a destructor would end the program.
FileStream::~FileStream() {
    ::close(m_Descriptor);
}

std::int64_t FileStream::Length() const {
    if (m_IsInOrder) {
        return 0; // A pipe's size is what is waiting in it, not what is still to come.
    }
    struct stat status{};
    if (::fstat(m_Descriptor, &status) != 0) {
        Fail(Operation::Read, m_Path, {errno, std::generic_category()});
    }
    return status.st_size;
}

void FileStream::SetLength(std::int64_t length) {
    Call(Operation::Resize, m_Path, [&] { return ::ftruncate(m_Descriptor, length); });
    // Cutting a file to 40 bytes moves a position of 100 back to 40; otherwise the next write
    // would leave a gap of zeros. Growing the file leaves the position alone.
    m_Position = std::min(m_Position, length);
}

void FileStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw Error("Can not seek before the start of '" + m_Path + "'.");
    }
    // Setting the position that already holds is allowed even on a pipe.
    if (m_IsInOrder && position != m_Position) {
        throw Error("Can not seek in '" + m_Path + "', which is read and written in order.");
    }
    m_Position = position;
}

// Repeats short reads until the buffer is full or the source ends, so a result below the buffer's
// size means the end. With 7 bytes left and room for 10, it reads 7, then gets 0 and returns 7. On
// a pipe it waits for more data until then.
std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const auto count = Call(Operation::Read, m_Path, [&] {
            return m_IsInOrder ? ::read(m_Descriptor, buffer.data() + done, buffer.size() - done)
                               : ::pread(m_Descriptor, buffer.data() + done, buffer.size() - done, m_Position);
        });
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
        m_Position += count;
    }
    return done;
}

// The system may take only part of the bytes: if it takes 6 of 10, the other 4 follow at a
// position 6 further on. When a later round fails, the bytes already written stay in the file.
void FileStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const auto count = Call(Operation::Write, m_Path, [&] {
            return m_IsInOrder ? ::write(m_Descriptor, bytes.data(), bytes.size())
                               : ::pwrite(m_Descriptor, bytes.data(), bytes.size(), m_Position);
        });
        bytes = bytes.subspan(static_cast<std::size_t>(count));
        m_Position += count;
    }
}

void FileStream::Sync() {
    Call(Operation::Sync, m_Path, [&] { return ::fsync(m_Descriptor); });
}

namespace File {

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::int64_t Length(const std::string& path) {
    std::uintmax_t length = 0;
    Attempt(Operation::Read, path, [&] { length = fs::file_size(path); });
    return static_cast<std::int64_t>(length);
}

Bytes ReadAll(const std::string& path) {
    // A folder can be opened for reading and would fail only at the first read, so it is refused
    // here with the proper reason.
    if (FolderExists(path)) {
        Fail(Operation::Read, path, std::make_error_code(std::errc::is_a_directory));
    }
    FileStream file(path, FileMode::Read);
    // A pipe gives its length as 0, so its bytes are gathered until it ends.
    if (!file.IsInOrder()) {
        return file.ReadToEnd();
    }
    MemoryStream whole;
    file.CopyTo(whole);
    return whole.Take();
}

std::string ReadText(const std::string& path) {
    const Bytes bytes = ReadAll(path);
    const std::string_view text = AsText(bytes);
    // Drops a UTF-8 byte order mark, which is 3 bytes long.
    return std::string(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

// Empties the file before it writes, so a failure can leave it cut short; Replace keeps the old
// contents until the new ones are complete.
void Write(const std::string& path, ByteView contents) {
    MakeFolder(FolderOf(path));
    FileStream(path, FileMode::Create).Write(contents);
}

void Write(const std::string& path, std::string_view contents) {
    Write(path, AsBytes(contents));
}

void Replace(const std::string& path, ByteView contents) {
    const std::string folder = FolderOf(path);
    // Beside the target, so that the rename stays within one file system. Two calls for the same
    // path share this name and must not overlap.
    const std::string temporary = path + ".tmp";
    MakeFolder(folder);
    try {
        FileStream file(temporary, FileMode::Create);
        file.Write(contents);
        // The contents must reach the disk before the rename, or a crash could leave the final
        // name on an incomplete file.
        file.Sync();
        Rename(temporary, path);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself last through a crash. If this throws, the new contents are already
    // in place.
    Sync(folder);
}

void Replace(const std::string& path, std::string_view contents) {
    Replace(path, AsBytes(contents));
}

void Rename(const std::string& from, const std::string& to) {
    try {
        Call(Operation::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()); });
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + " The source was '" + from + "'.");
    }
}

void Delete(const std::string& path) {
    // A file that is already gone counts as deleted; other failures keep their errno for Call to
    // report.
    Call(Operation::Delete, path, [&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void Sync(const std::string& path) {
    // Opening for reading is enough for fsync, and it is the only way to open a folder, as Replace
    // needs.
    FileStream(path, FileMode::Read).Sync();
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void MakeFolder(const std::string& path) {
    if (!FolderExists(path)) {
        Attempt(Operation::MakeFolder, path, [&] { fs::create_directories(path); });
    }
}

void RemoveFolder(const std::string& path) {
    // A folder that does not exist is no error here.
    Attempt(Operation::RemoveFolder, path, [&] { fs::remove_all(path); });
}

std::vector<std::string> ListFiles(const std::string& folder, Depth depth) {
    return List(folder, depth, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder, Depth depth) {
    return List(folder, depth, fs::file_type::directory);
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare "a.txt" gives "." rather than an empty path, which could be neither made nor opened;
    // "x/a.txt" gives "x".
    return folder.empty() ? "." : folder.generic_string();
}

std::int64_t FreeSpace(const std::string& path) {
    if (const std::int64_t injected = g_InjectedFreeSpace; injected >= 0) {
        return injected;
    }
    fs::path folder = fs::absolute(path);
    // Climbs to the nearest folder that exists, as a path may be asked about before it is made:
    // with only /data there, /data/new/a.bin is measured at /data. The path is absolute, so the
    // climb ends at the root at the latest.
    for (std::error_code ignored; !fs::is_directory(folder, ignored) && folder.has_relative_path();) {
        folder = folder.parent_path();
    }
    std::uintmax_t available = 0;
    Attempt(Operation::Read, folder.string(), [&] { available = fs::space(folder).available; });
    return static_cast<std::int64_t>(available);
}

// Takes the place of any injector already in force. The destructor does not bring that one back
// but ends all injection, so their lifetimes should not overlap.
FaultInjector::FaultInjector(Decision shouldFail, std::errc reason) {
    const std::scoped_lock lock(g_InjectorMutex);
    g_ShouldFail = std::move(shouldFail);
    g_InjectedReason = reason;
    g_Injecting = true;
}

FaultInjector::~FaultInjector() {
    const std::scoped_lock lock(g_InjectorMutex);
    g_ShouldFail = nullptr;
    g_InjectedReason = std::errc::io_error;
    g_Injecting = false;
}

// A value of 0 plays a full disk; a negative one reads as no injector at all.
FreeSpaceInjector::FreeSpaceInjector(std::int64_t bytes) {
    g_InjectedFreeSpace = bytes;
}

FreeSpaceInjector::~FreeSpaceInjector() {
    g_InjectedFreeSpace = -1;
}

} // namespace File
} // namespace Base
