#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
#include "base/Stream.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZellFramework {

/// Flags: `ReadWrite` is both of the others.
enum class FileSystemAccess : std::uint8_t { Unspecified = 0, Read = 1, Write = 2, ReadWrite = 3 };

/// Where one file lies in its container, in bytes.
struct ZellFileInfo {
    std::string Name;
    std::int64_t Offset = 0;
    std::int32_t Length = 0;

    [[nodiscard]] bool IsValid() const { return !Name.empty() && Offset >= 0 && Length >= 0; }
};

/// A container that could be read but is damaged, or was never written to.
class InvalidFileSystemError : public Base::Error {
public:
    using Base::Error::Error;
};

/// Many named files inside one container file. Names are 1 to 255 bytes of UTF-8. Misuse and a failing disk throw;
/// a full container makes a write return false. Main thread only.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    [[nodiscard]] virtual const std::string& FullPath() const = 0;
    [[nodiscard]] virtual FileSystemAccess Access() const = 0;
    [[nodiscard]] virtual int FileCount() const = 0;
    [[nodiscard]] virtual int MaxFileCount() const = 0;

    /// Invalid for an unknown name.
    [[nodiscard]] virtual ZellFileInfo GetFileInfo(const std::string& name) const = 0;
    [[nodiscard]] virtual std::vector<ZellFileInfo> GetAllFileInfos() const = 0;
    [[nodiscard]] virtual bool HasFile(const std::string& name) const = 0;

    /// An unknown name gives none, or a count of 0. A read stops at the end of the file or of the buffer.
    [[nodiscard]] virtual std::optional<Base::Bytes> ReadFile(const std::string& name) = 0;
    virtual int ReadFile(const std::string& name, std::span<std::uint8_t> buffer) = 0;
    virtual int ReadFile(const std::string& name, Base::Stream& stream) = 0;
    [[nodiscard]] virtual std::optional<Base::Bytes> ReadFileSegment(const std::string& name, int offset,
                                                                     int length) = 0;
    virtual int ReadFileSegment(const std::string& name, int offset, std::span<std::uint8_t> buffer) = 0;
    virtual int ReadFileSegment(const std::string& name, int offset, Base::Stream& stream, int length) = 0;

    /// Adds or replaces a file, which is on the disk on return. A stream gives what is left of it; a file that is
    /// missing gives false.
    virtual bool WriteFile(const std::string& name, Base::ByteView bytes) = 0;
    virtual bool WriteFile(const std::string& name, Base::Stream& stream) = 0;
    virtual bool WriteFile(const std::string& name, const std::string& filePath) = 0;

    /// Copies a file out, making its folder. False for an unknown name or any failure.
    virtual bool SaveAsFile(const std::string& name, const std::string& filePath) = 0;
    /// False if the old name is unknown or the new one is taken.
    virtual bool RenameFile(const std::string& oldName, const std::string& newName) = 0;
    virtual bool DeleteFile(const std::string& name) = 0;
};

} // namespace ZellFramework
