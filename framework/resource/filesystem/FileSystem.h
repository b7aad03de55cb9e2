#pragma once

#include "base/Object.h"
#include "framework/resource/filesystem/ContainerTables.h"
#include "framework/resource/filesystem/FileSystemStream.h"
#include "framework/resource/filesystem/IFileSystem.h"

#include <map>
#include <memory>

namespace ZellFramework {

/// An open container. `FileSystemManager` makes and owns these.
class FileSystem final : public Base::Object, public IFileSystem {
public:
    /// None if the stream cannot be laid out. A container can be loaded again only once it has been written to.
    [[nodiscard]] static std::unique_ptr<FileSystem> Create(const std::string& fullPath, FileSystemAccess access,
                                                            std::unique_ptr<FileSystemStream> stream, int maxFileCount,
                                                            int maxBlockCount);
    /// Throws `InvalidFileSystemError` if the stream holds no sound container.
    [[nodiscard]] static std::unique_ptr<FileSystem> Load(const std::string& fullPath, FileSystemAccess access,
                                                          std::unique_ptr<FileSystemStream> stream);

    /// Use `Create` or `Load`.
    FileSystem(const std::string& fullPath, FileSystemAccess access, std::unique_ptr<FileSystemStream> stream);

    [[nodiscard]] const std::string& FullPath() const override { return m_FullPath; }
    [[nodiscard]] FileSystemAccess Access() const override { return m_Access; }
    [[nodiscard]] int FileCount() const override { return static_cast<int>(m_FileDatas.size()); }
    [[nodiscard]] int MaxFileCount() const override { return m_Tables.MaxFileCount(); }

    [[nodiscard]] ZellFileInfo GetFileInfo(const std::string& name) const override;
    [[nodiscard]] std::vector<ZellFileInfo> GetAllFileInfos() const override;
    [[nodiscard]] bool HasFile(const std::string& name) const override;

    [[nodiscard]] std::optional<Base::Bytes> ReadFile(const std::string& name) override;
    int ReadFile(const std::string& name, std::span<std::uint8_t> buffer) override;
    int ReadFile(const std::string& name, Base::Stream& stream) override;
    [[nodiscard]] std::optional<Base::Bytes> ReadFileSegment(const std::string& name, int offset, int length) override;
    int ReadFileSegment(const std::string& name, int offset, std::span<std::uint8_t> buffer) override;
    int ReadFileSegment(const std::string& name, int offset, Base::Stream& stream, int length) override;

    bool WriteFile(const std::string& name, Base::ByteView bytes) override;
    bool WriteFile(const std::string& name, Base::Stream& stream) override;
    bool WriteFile(const std::string& name, const std::string& filePath) override;

    bool SaveAsFile(const std::string& name, const std::string& filePath) override;
    bool RenameFile(const std::string& oldName, const std::string& newName) override;
    bool DeleteFile(const std::string& name) override;

private:
    [[nodiscard]] bool Allows(FileSystemAccess access) const;
    void RequireWholeRead(const std::string& name) const;
    void RequireSegmentRead(const std::string& name, int offset) const;
    void RequireWrite(const std::string& name) const;

    /// Moves the stream to a segment and returns how much of it the file has; none for an unknown name.
    [[nodiscard]] std::optional<int> Seek(const std::string& name, int offset, std::int64_t length);

    std::string m_FullPath;
    FileSystemAccess m_Access;
    std::unique_ptr<FileSystemStream> m_Stream;
    ContainerTables m_Tables;
    /// Each file's block.
    std::map<std::string, int> m_FileDatas;
};

} // namespace ZellFramework
