/*
 * Stores named files in one container stream: `ContainerTables` decides where each file lies, and
 * the code here moves the bytes and keeps the map from names to blocks. Reads go through `Seek`,
 * which limits the request to the file's length and positions the stream for the copy that
 * follows. Writes reserve a block, fill it, and only then point a record at it, so a replaced file
 * keeps its old contents until the new ones are complete.
 */
#include "framework/resource/filesystem/FileSystem.h"

#include "base/File.h"
#include "base/Format.h"
#include "framework/core/Require.h"

#include <algorithm>
#include <limits>

namespace ZellFramework {
namespace {

// Asks for at least as much as any file can hold, since lengths are 32-bit; `Seek` cuts it down to
// the real one.
constexpr int kWholeFile = std::numeric_limits<int>::max();

// Runs while the members are being initialised, so that a null stream is turned down before
// `m_Tables` binds a reference to it. This needs `m_Stream` declared before `m_Tables`.
FileSystemStream& Checked(const std::string& fullPath, FileSystemAccess access, FileSystemStream* stream) {
    Require(!fullPath.empty(), "文件系统完整路径为空");
    Require(access != FileSystemAccess::Unspecified, "文件系统访问方式无效");
    Require(stream != nullptr, "文件系统流为空");
    return *stream;
}

void RequireShortName(const std::string& name, std::string_view tooManyCharacters) {
    // Counts UTF-8 characters by leaving out continuation bytes. The record holds 255 bytes, so
    // both limits matter: 100 characters of three bytes pass the first check and fail the second
    // at 300.
    const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
    Require(std::cmp_less_equal(characters, ContainerTables::kMaxNameLength), tooManyCharacters, name);
    Require(name.size() <= ContainerTables::kMaxNameLength, "String '{0}' is too long.", name);
}

} // namespace

FileSystem::FileSystem(const std::string& fullPath, FileSystemAccess access, std::unique_ptr<FileSystemStream> stream)
    : m_FullPath(fullPath),
      m_Access(access),
      m_Stream(std::move(stream)),
      m_Tables(Checked(fullPath, access, m_Stream.get())) {}

std::unique_ptr<FileSystem> FileSystem::Create(const std::string& fullPath, FileSystemAccess access,
                                               std::unique_ptr<FileSystemStream> stream, int maxFileCount,
                                               int maxBlockCount) {
    auto fileSystem = std::make_unique<FileSystem>(fullPath, access, std::move(stream));
    Require(maxFileCount > 0, "要创建的文件系统的最大文件数量<=0");
    Require(maxBlockCount > 0, "要创建的文件系统的最大块数据数量<=0");
    Require(maxFileCount <= maxBlockCount, "最大文件数量不能大于最大块数据数量");
    try {
        fileSystem->m_Tables.Format(maxFileCount, maxBlockCount);
    } catch (const Base::Error&) {
        return nullptr;
    }
    return fileSystem;
}

std::unique_ptr<FileSystem> FileSystem::Load(const std::string& fullPath, FileSystemAccess access,
                                             std::unique_ptr<FileSystemStream> stream) {
    auto fileSystem = std::make_unique<FileSystem>(fullPath, access, std::move(stream));
    // Only a writable container has its leftover blocks freed.
    auto files = fileSystem->m_Tables.Load(fileSystem->Allows(FileSystemAccess::Write));
    if (!files) {
        throw InvalidFileSystemError(Base::Format("File system '{0}' is invalid.", fullPath));
    }
    fileSystem->m_FileDatas = std::move(*files);
    return fileSystem;
}

ZellFileInfo FileSystem::GetFileInfo(const std::string& name) const {
    Require(!name.empty(), "要获取文件信息的文件名称为空");
    const auto file = m_FileDatas.find(name);
    if (file == m_FileDatas.end()) {
        return {};
    }
    const ContainerTables::Block& block = m_Tables.At(file->second);
    return {name, block.Offset(), block.length};
}

std::vector<ZellFileInfo> FileSystem::GetAllFileInfos() const {
    std::vector<ZellFileInfo> infos;
    for (const auto& [name, blockIndex] : m_FileDatas) {
        infos.push_back(GetFileInfo(name));
    }
    return infos;
}

bool FileSystem::HasFile(const std::string& name) const {
    Require(!name.empty(), "要检查的文件名称为空");
    return m_FileDatas.contains(name);
}

std::optional<Base::Bytes> FileSystem::ReadFile(const std::string& name) {
    return ReadFileSegment(name, 0, kWholeFile);
}

int FileSystem::ReadFile(const std::string& name, std::span<std::uint8_t> buffer) {
    // Checked here as well, so that a bad call fails with the whole-file messages and not those
    // for segments.
    RequireWholeRead(name);
    return ReadFileSegment(name, 0, buffer);
}

int FileSystem::ReadFile(const std::string& name, Base::Stream& stream) {
    RequireWholeRead(name);
    return ReadFileSegment(name, 0, stream, kWholeFile);
}

std::optional<Base::Bytes> FileSystem::ReadFileSegment(const std::string& name, int offset, int length) {
    RequireWholeRead(name);
    Require(offset >= 0, "要读取片段的偏移<0");
    Require(length >= 0, "要读取片段的长度<");
    // None means an unknown name; an empty file, or an offset past the end, gives empty bytes.
    const std::optional<int> count = Seek(name, offset, length);
    if (!count) {
        return std::nullopt;
    }
    Base::Bytes bytes(static_cast<std::size_t>(*count));
    m_Stream->ReadExactly(bytes);
    return bytes;
}

int FileSystem::ReadFileSegment(const std::string& name, int offset, std::span<std::uint8_t> buffer) {
    RequireSegmentRead(name, offset);
    const int count = Seek(name, offset, std::ssize(buffer)).value_or(0);
    return static_cast<int>(m_Stream->Read(buffer.first(static_cast<std::size_t>(count))));
}

int FileSystem::ReadFileSegment(const std::string& name, int offset, Base::Stream& stream, int length) {
    RequireSegmentRead(name, offset);
    Require(length >= 0, "Length is invalid.");
    // `Seek` is evaluated as an argument, so it has moved the stream before the copy starts.
    return static_cast<int>(m_Stream->CopyTo(stream, Seek(name, offset, length).value_or(0)));
}

bool FileSystem::WriteFile(const std::string& name, Base::ByteView bytes) {
    Base::MemoryStream stream(bytes);
    return WriteFile(name, stream);
}

bool FileSystem::WriteFile(const std::string& name, const std::string& filePath) {
    RequireWrite(name);
    Require(!filePath.empty(), "File path is invalid");
    if (!Base::File::Exists(filePath)) {
        return false;
    }
    Base::FileStream stream(filePath, Base::FileMode::Read);
    return WriteFile(name, stream);
}

bool FileSystem::WriteFile(const std::string& name, Base::Stream& stream) {
    RequireWrite(name);
    RequireShortName(name, "Name '{0}' is too long.");
    const auto old = m_FileDatas.find(name);
    const bool isNew = old == m_FileDatas.end();
    if ((isNew && FileCount() >= MaxFileCount()) || stream.Remaining() > kWholeFile) {
        return false;
    }
    const auto length = static_cast<std::int32_t>(stream.Remaining());
    // The old block is still held, so a replacement needs room for both versions.
    const std::optional<int> block = m_Tables.AllocBlock(length);
    if (!block) {
        return false;
    }

    // The contents and the name reach the disk before the record that makes them a file.
    int stringIndex = 0;
    try {
        m_Stream->SetPosition(m_Tables.At(*block).Offset());
        Require(stream.CopyTo(*m_Stream, length) == length, "The data for '{0}' ended early.", name);
        // A replacement keeps the file's name slot, which is how `Load` recognises two blocks of
        // one file.
        stringIndex = isNew ? m_Tables.AllocString(name) : m_Tables.At(old->second).stringIndex;
        m_Stream->Flush();
    } catch (const Base::Error&) {
        // The record still says free, so giving the block back undoes the reservation and lets it
        // merge again.
        m_Tables.FreeBlock(*block);
        throw;
    }
    // This one record switches a replaced file to its new contents; until it is written, a reload
    // finds the old ones.
    m_Tables.AssignBlock(*block, stringIndex, length);
    if (isNew) {
        m_FileDatas.emplace(name, *block);
    } else {
        // The old block goes last: if it were freed before the switch, a break in between would
        // lose the file.
        m_Tables.FreeBlock(std::exchange(old->second, *block));
    }
    m_Stream->Flush();
    return true;
}

bool FileSystem::SaveAsFile(const std::string& name, const std::string& filePath) {
    // These checks stay outside the `try`, so misuse is not reported as a mere false.
    RequireSegmentRead(name, 0);
    Require(!filePath.empty(), "File path is invalid");
    try {
        // The whole file is in memory before the target is touched, and an unknown name leaves the
        // target alone.
        const std::optional<Base::Bytes> bytes = ReadFile(name);
        if (bytes) {
            Base::File::Replace(filePath, *bytes);
        }
        return bytes.has_value();
    } catch (const Base::Error&) {
        return false;
    }
}

bool FileSystem::RenameFile(const std::string& oldName, const std::string& newName) {
    Require(Allows(FileSystemAccess::Write), "File system is not writable.");
    Require(!oldName.empty(), "Old name is invalid.");
    Require(!newName.empty(), "New name is invalid.");
    RequireShortName(newName, "New name '{0}' is too long.");
    // Without this, the check below would find the new name taken and return false.
    if (oldName == newName) {
        return true;
    }
    if (HasFile(newName) || !HasFile(oldName)) {
        return false;
    }
    const int block = m_FileDatas.at(oldName);
    // Only the name record is rewritten, in its own slot; the contents and the block record stay
    // where they are.
    m_Tables.SetString(m_Tables.At(block).stringIndex, newName);
    m_FileDatas.emplace(newName, block);
    m_FileDatas.erase(oldName);
    return true;
}

bool FileSystem::DeleteFile(const std::string& name) {
    RequireWrite(name);
    const auto file = m_FileDatas.find(name);
    if (file == m_FileDatas.end()) {
        return false;
    }
    // Read first, because `FreeBlock` overwrites the record with -1.
    const int stringIndex = m_Tables.At(file->second).stringIndex;
    // The block is freed before the name is cleared: a used block with an empty name would make
    // `Load` reject the whole container.
    m_Tables.FreeBlock(file->second);
    m_FileDatas.erase(file);
    m_Tables.FreeString(stringIndex);
    return true;
}

bool FileSystem::Allows(FileSystemAccess access) const {
    return m_Access == access || m_Access == FileSystemAccess::ReadWrite;
}

void FileSystem::RequireWholeRead(const std::string& name) const {
    Require(Allows(FileSystemAccess::Read), "文件系统不可读");
    Require(!name.empty(), "要读取的文件名称为空");
}

void FileSystem::RequireSegmentRead(const std::string& name, int offset) const {
    Require(Allows(FileSystemAccess::Read), "File system is not readable.");
    Require(!name.empty(), "Name is invalid.");
    Require(offset >= 0, "Index is invalid.");
}

void FileSystem::RequireWrite(const std::string& name) const {
    Require(Allows(FileSystemAccess::Write), "File system is not writable.");
    Require(!name.empty(), "Name is invalid.");
}

std::optional<int> FileSystem::Seek(const std::string& name, int offset, std::int64_t length) {
    const ZellFileInfo info = GetFileInfo(name);
    if (!info.IsValid()) {
        return std::nullopt;
    }
    // For a file of 100 bytes, offset 90 and length 20 give 10, and offset 150 gives 0.
    const auto count = static_cast<int>(std::min<std::int64_t>(length, std::max(0, info.Length - offset)));
    // With nothing to read the stream stays put, since an offset past the file could lie past the
    // end of the stream, where a packaged one throws.
    if (count > 0) {
        m_Stream->SetPosition(info.Offset + offset);
    }
    return count;
}

} // namespace ZellFramework
