/*
 * Presents a file inside an installed Android package as a read-only `FileSystemStream`. The
 * constructor turns down any access but plain reading, cuts the asset name out of the full path
 * and opens it once. `SetPosition` and `Read` then share that one forward-only input. Writing,
 * flushing, resizing and asking for the position go through `Refuse` and throw.
 */
#include "framework/resource/filesystem/AndroidFileSystemStream.h"

#include "base/Error.h"
#include "base/Format.h"

namespace ZellFramework {
namespace {

constexpr std::string_view kSplitFlag = "!/assets/";

[[noreturn]] void Refuse(std::string_view what) {
    throw Base::Error(Base::Format("{0} is not supported in AndroidFileSystemStream.", what));
}

} // namespace

AndroidFileSystemStream::AndroidFileSystemStream(IPackagedAssets* assets, const std::string& fullPath,
                                                 FileSystemAccess access, bool createNew) {
    if (fullPath.empty()) {
        throw Base::Error("Full path is invalid.");
    }
    if (access != FileSystemAccess::Read) {
        Refuse(access == FileSystemAccess::Write       ? "'Write'"
               : access == FileSystemAccess::ReadWrite ? "'ReadWrite'"
                                                       : "'Unspecified'");
    }
    if (createNew) {
        Refuse("Create new");
    }
    const std::size_t split = fullPath.rfind(kSplitFlag);
    if (split == std::string::npos) {
        throw Base::Error("Can not find split flag in full path.");
    }
    if (assets == nullptr) {
        throw Base::Error("Current activity is invalid.");
    }
    m_Input = assets->Open(fullPath.substr(split + kSplitFlag.size()));
    if (!m_Input) {
        throw Base::Error(Base::Format("Open file '{0}' from Android asset manager failure.", fullPath));
    }
    // Taken before anything is read, while the bytes left are still the whole file.
    m_Length = m_Input->Available();
}

void AndroidFileSystemStream::SetPosition(std::int64_t position) {
    // The input cannot step back, so each seek starts over and skips everything before the target.
    m_Input->Reset();
    for (std::int64_t left = position; left > 0;) {
        const std::int64_t skipped = m_Input->Skip(left);
        // A short skip is normal and the loop asks for the rest; no progress means the target
        // cannot be reached.
        if (skipped <= 0) {
            throw Base::Error(Base::Format("Can not seek to {0} in a packaged file of {1} bytes.", position, m_Length));
        }
        left -= skipped;
    }
}

std::size_t AndroidFileSystemStream::Read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    // One call may return less than asked, so this repeats until the buffer is full or the input
    // gives nothing more.
    while (done < buffer.size()) {
        const std::int64_t count = m_Input->Read(buffer.subspan(done));
        if (count <= 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return done;
}

std::int64_t AndroidFileSystemStream::Position() const {
    Refuse("Get position");
}

void AndroidFileSystemStream::SetLength(std::int64_t /*length*/) {
    Refuse("SetLength");
}

void AndroidFileSystemStream::Write(Base::ByteView /*bytes*/) {
    Refuse("Write");
}

void AndroidFileSystemStream::Flush() {
    Refuse("Flush");
}

} // namespace ZellFramework
