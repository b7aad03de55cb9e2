#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// Whole files and folders. Paths are UTF-8 with "/". Every failure is a `Base::Error` that names the path.
/// Any thread may call these.
namespace Base::File {

/// True for a regular file only.
[[nodiscard]] bool Exists(const std::string& path);
[[nodiscard]] std::int64_t Length(const std::string& path);

/// A pipe or a FIFO is read until its writer closes it.
[[nodiscard]] Bytes ReadAll(const std::string& path);
/// The file as text, without a byte order mark.
[[nodiscard]] std::string ReadText(const std::string& path);

/// Creates or overwrites a file in place, making its folders. For data that can be made again.
void Write(const std::string& path, ByteView contents);
void Write(const std::string& path, std::string_view contents);

/// Like `Write`, but atomic and durable: whatever happens, the path holds the old contents or the new, and on return
/// the new are on the disk. Goes by way of "<path>.tmp".
void Replace(const std::string& path, ByteView contents);
void Replace(const std::string& path, std::string_view contents);

/// One atomic step, which replaces a file already at `to`.
void Rename(const std::string& from, const std::string& to);
/// A missing file is no error.
void Delete(const std::string& path);
/// Returns once a file's contents, or a folder's names, are on the disk.
void Sync(const std::string& path);

/// Bytes that may still be written to the disk that holds `path`, or would hold it: of the nearest folder that exists.
[[nodiscard]] std::int64_t FreeSpace(const std::string& path);

[[nodiscard]] bool FolderExists(const std::string& path);
/// Makes the folder and any missing above it.
void MakeFolder(const std::string& path);
/// Removes the folder and all that it holds. A missing folder is no error.
void RemoveFolder(const std::string& path);

enum class Depth { TopLevel, Recursive };

/// Sorted paths relative to `folder`; none if it is missing.
[[nodiscard]] std::vector<std::string> ListFiles(const std::string& folder, Depth depth = Depth::TopLevel);
[[nodiscard]] std::vector<std::string> ListFolders(const std::string& folder, Depth depth = Depth::TopLevel);

/// The folder that holds `path`; "." for a bare name.
[[nodiscard]] std::string FolderOf(const std::string& path);

enum class Operation { Open, Read, Write, Resize, Sync, Rename, Delete, MakeFolder, RemoveFolder, List };

/// For tests: while one lives, it is asked before each file operation, `FileStream`'s included, and the operation
/// fails as a broken disk's would if it answers true, or with `reason`: `std::errc::no_space_on_device` makes it a
/// full disk's. Calls come from any thread, one at a time. A rename gives its destination.
class FaultInjector {
public:
    using Decision = std::function<bool(Operation, const std::string& path)>;

    explicit FaultInjector(Decision shouldFail, std::errc reason = std::errc::io_error);
    ~FaultInjector();
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;
};

/// For tests: while one lives, FreeSpace answers `bytes` for every path.
class FreeSpaceInjector {
public:
    explicit FreeSpaceInjector(std::int64_t bytes);
    ~FreeSpaceInjector();
    FreeSpaceInjector(const FreeSpaceInjector&) = delete;
    FreeSpaceInjector& operator=(const FreeSpaceInjector&) = delete;
};

} // namespace Base::File
