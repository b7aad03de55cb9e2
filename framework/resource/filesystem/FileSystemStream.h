#pragma once

#include "base/Stream.h"
#include "framework/resource/filesystem/IFileSystem.h"

namespace ZellFramework {

/// The bytes of a container. Destroying it closes it.
class FileSystemStream : public Base::Stream {
public:
    /// Returns once all that was written is on the disk.
    virtual void Flush() = 0;
};

/// A container that is an ordinary file.
class CommonFileSystemStream final : public FileSystemStream {
public:
    CommonFileSystemStream(const std::string& fullPath, FileSystemAccess access, bool createNew);

    [[nodiscard]] std::int64_t Length() const override { return m_File.Length(); }
    void SetLength(std::int64_t length) override { m_File.SetLength(length); }
    [[nodiscard]] std::int64_t Position() const override { return m_File.Position(); }
    void SetPosition(std::int64_t position) override { m_File.SetPosition(position); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return m_File.Read(buffer); }
    void Write(Base::ByteView bytes) override { m_File.Write(bytes); }
    void Flush() override { m_File.Sync(); }

private:
    Base::FileStream m_File;
};

} // namespace ZellFramework
