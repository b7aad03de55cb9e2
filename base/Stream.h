#pragma once

#include "base/Bytes.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace Base {

/// Bytes with a position. Every failure is a `Base::Error`. One thread at a time.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    [[nodiscard]] virtual std::int64_t Length() const = 0;
    /// Cuts the stream short or grows it with zeros. A position past the new end moves to the end.
    virtual void SetLength(std::int64_t length) = 0;

    [[nodiscard]] virtual std::int64_t Position() const = 0;
    /// May pass the end: a read there gives nothing, and a write fills the gap with zeros.
    virtual void SetPosition(std::int64_t position) = 0;

    /// Returns how many bytes were read, which is fewer than asked only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;

    /// The bytes between the position and the end.
    [[nodiscard]] std::int64_t Remaining() const;

    /// These throw if the stream ends first. `ReadBytes` checks before it allocates, so `count` may be untrusted.
    void ReadExactly(std::span<std::uint8_t> buffer);
    [[nodiscard]] Bytes ReadBytes(std::int64_t count);
    [[nodiscard]] Bytes ReadToEnd() { return ReadBytes(Remaining()); }

    /// Copies up to `count` bytes from the position, in pieces, and returns how many there were.
    std::int64_t CopyTo(Stream& target, std::int64_t count = INT64_MAX);

    /// An integer, least significant byte first: `stream.ReadLittleEndian<std::int32_t>()`.
    template <std::integral T>
    [[nodiscard]] T ReadLittleEndian() {
        return static_cast<T>(ReadUnsigned(sizeof(T)));
    }
    template <std::integral T>
    void WriteLittleEndian(std::type_identity_t<T> value) {
        WriteUnsigned(static_cast<std::uint64_t>(value), sizeof(T));
    }

    /// Seven bits a byte, lowest first, with the top bit set on all but the last: one to five bytes.
    [[nodiscard]] std::int32_t Read7BitEncodedInt32();
    void Write7BitEncodedInt32(std::int32_t value);

private:
    std::uint64_t ReadUnsigned(std::size_t size);
    void WriteUnsigned(std::uint64_t value, std::size_t size);
};

/// A stream over bytes that it owns. The position starts at 0.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes bytes) : m_Bytes(std::move(bytes)) {}
    explicit MemoryStream(ByteView bytes) : m_Bytes(bytes.begin(), bytes.end()) {}

    [[nodiscard]] std::int64_t Length() const override { return static_cast<std::int64_t>(m_Bytes.size()); }
    void SetLength(std::int64_t length) override;
    [[nodiscard]] std::int64_t Position() const override { return m_Position; }
    void SetPosition(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

    /// Everything in the stream, valid until the next write.
    [[nodiscard]] ByteView View() const { return m_Bytes; }
    /// Hands over the bytes and leaves the stream empty.
    [[nodiscard]] Bytes Take();

private:
    Bytes m_Bytes;
    std::int64_t m_Position = 0;
};

enum class FileMode {
    Read,      ///< An existing file, read only.
    ReadWrite, ///< An existing file.
    Create,    ///< A new or emptied file, for reading and writing.
    Append,    ///< An existing or new file, for reading and writing, with the position at its end.
};

/// A stream over a file. It has no buffer: what `Write` took has reached the operating system. Errors name the path.
///
/// A pipe, a FIFO, a terminal or a socket is read and written in order: it tells no length beforehand (`Length` is 0),
/// `Read` waits until the buffer is full or the writer has closed its end, and `SetPosition` to anywhere but the
/// current position throws.
class FileStream final : public Stream {
public:
    FileStream(std::string path, FileMode mode);
    ~FileStream() override;

    [[nodiscard]] const std::string& Path() const { return m_Path; }
    /// True for a pipe and the others above, which cannot seek.
    [[nodiscard]] bool IsInOrder() const { return m_IsInOrder; }

    [[nodiscard]] std::int64_t Length() const override;
    void SetLength(std::int64_t length) override;
    [[nodiscard]] std::int64_t Position() const override { return m_Position; }
    void SetPosition(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

    /// Returns once the file's contents are on the disk.
    void Sync();

private:
    std::string m_Path;
    int m_Descriptor = -1;
    bool m_IsInOrder = false;
    std::int64_t m_Position = 0;
};

} // namespace Base
