/*
 * Keeps track of which clusters and name slots of a container belong to which file, in memory and
 * in the stream at once. `Format` or `Load` must run first, since they set the key and the maximum
 * counts from which the offsets are worked out. An allocation then takes two steps: `AllocBlock`
 * reserves clusters, and `AssignBlock` gives them to a file once its name slot is known. Block
 * changes pass through `PutBlock` and name changes through `SetString`, while free blocks wait in
 * a multimap sorted by size.
 */
#include "framework/resource/filesystem/ContainerTables.h"

#include "base/Error.h"
#include "framework/core/utility/Random.h"

#include <algorithm>
#include <limits>

namespace ZellFramework {
namespace {

/// The magic and the version.
constexpr std::array<std::uint8_t, 4> kSignature{'G', 'F', 'F', 0};
constexpr std::int64_t kHeaderSize = 20;
constexpr std::int64_t kBlockRecordSize = 12;
constexpr std::int64_t kStringRecordSize = 256;
constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();

std::int64_t RoundUp(std::int64_t bytes) {
    return (bytes + ContainerTables::kClusterSize - 1) / ContainerTables::kClusterSize * ContainerTables::kClusterSize;
}

/// For a packaged container, which cannot tell its position.
std::optional<Base::Bytes> ReadAt(Base::Stream& stream, std::int64_t offset, std::int64_t count) {
    if (offset + count > stream.Length()) {
        return std::nullopt;
    }
    Base::Bytes bytes(static_cast<std::size_t>(count));
    stream.SetPosition(offset);
    stream.ReadExactly(bytes);
    return bytes;
}

} // namespace

// A file's length is exact, so it is rounded up to cover its last cluster: 5000 bytes at cluster 3
// start at 12288 and end at 20480.
std::int64_t ContainerTables::Block::End() const {
    return Offset() + RoundUp(length);
}

void ContainerTables::Format(int maxFileCount, int maxBlockCount) {
    m_MaxFileCount = maxFileCount;
    m_MaxBlockCount = maxBlockCount;
    Utility::Random::GetRandomBytes(m_Key);
    WriteHeader(0);
    m_Stream.SetLength(FileDataOffset());
}

std::optional<std::map<std::string, int>> ContainerTables::Load(bool repair) {
    std::int32_t blockCount = 0;
    // Once the stream is known to reach past both tables, the `value()` calls below cannot come up
    // empty.
    if (!ReadHeader(blockCount) || FileDataOffset() > m_Stream.Length()) {
        return std::nullopt;
    }
    Base::MemoryStream records(ReadAt(m_Stream, kHeaderSize, kBlockRecordSize * blockCount).value());
    const auto next = [&] { return records.ReadLittleEndian<std::int32_t>(); };
    for (std::int32_t i = 0; i < blockCount; ++i) {
        // Braces fix the order of evaluation from left to right, so the three reads match the
        // record's fields.
        m_BlockDatas.push_back({next(), next(), next()});
    }
    if (!BlocksAreSound()) {
        return std::nullopt;
    }

    std::map<std::string, int> files;
    std::vector<int> leftOver;
    for (int i = 0; i < blockCount; ++i) {
        const Block& block = m_BlockDatas[i];
        if (!block.IsUsed()) {
            m_FreeBlockIndexes.emplace(block.length, i);
            continue;
        }
        // `WriteFile` assigns the new block before it frees the old one, so a break in between
        // leaves two blocks with one name slot. The one with the lower index is kept.
        if (m_StringDatas.contains(block.stringIndex)) {
            leftOver.push_back(i);
            continue;
        }
        StringData& record = m_StringDatas[block.stringIndex];
        std::ranges::copy(ReadAt(m_Stream, StringOffset(block.stringIndex), kStringRecordSize).value(), record.begin());
        std::string name(record[0], '\0');
        for (std::size_t n = 0; n < name.size(); ++n) {
            name[n] = static_cast<char>(record[n + 1] ^ m_Key[n % m_Key.size()]);
        }
        if (name.empty() || !files.emplace(std::move(name), i).second) {
            return std::nullopt;
        }
    }
    // Done after the loop, when the free blocks are all known and can be merged with.
    if (repair) {
        std::ranges::for_each(leftOver, [&](int blockIndex) { FreeBlock(blockIndex); });
    }
    return files;
}

bool ContainerTables::ReadHeader(std::int32_t& blockCount) {
    const std::optional<Base::Bytes> bytes = ReadAt(m_Stream, 0, kHeaderSize);
    if (!bytes) {
        return false;
    }
    Base::MemoryStream header(*bytes);
    std::array<std::uint8_t, 4> signature{};
    header.ReadExactly(signature);
    header.ReadExactly(m_Key);
    m_MaxFileCount = header.ReadLittleEndian<std::int32_t>();
    m_MaxBlockCount = header.ReadLittleEndian<std::int32_t>();
    blockCount = header.ReadLittleEndian<std::int32_t>();
    // A block count of 0 is turned down, so a container just formatted does not load until
    // `TakeEmptySlot` has added a first record.
    return signature == kSignature && m_MaxFileCount > 0 && m_MaxFileCount <= m_MaxBlockCount && blockCount > 0 &&
           blockCount <= m_MaxBlockCount;
}

bool ContainerTables::BlocksAreSound() const {
    std::vector<Block> extents;
    for (const Block& block : m_BlockDatas) {
        // A free block's length is handed out as it stands, so it must be whole clusters; a file's
        // need not be.
        if (block.stringIndex >= m_MaxFileCount || block.clusterIndex < 0 || block.length < 0 ||
            RoundUp(block.length) > kLargest || (!block.IsUsed() && block.length % kClusterSize != 0)) {
            return false;
        }
        if (block.length > 0) {
            extents.push_back(block);
        }
    }
    std::ranges::sort(extents, {}, &Block::clusterIndex);
    const std::int64_t length = m_Stream.Length();
    std::int64_t taken = FileDataOffset();
    for (const Block& block : extents) {
        // In cluster order, each block need only clear the one before it. The end is compared
        // unrounded, since the last file may stop inside its cluster.
        if (block.Offset() < taken || block.Offset() + block.length > length) {
            return false;
        }
        taken = block.End();
    }
    return true;
}

std::optional<int> ContainerTables::AllocBlock(std::int32_t length) {
    if (length <= 0) {
        return TakeEmptySlot();
    }
    if (RoundUp(length) > kLargest) {
        return std::nullopt;
    }
    const auto size = static_cast<std::int32_t>(RoundUp(length));
    // `size` is at least one cluster here, so the empty slots under key 0 are never found.
    if (const auto free = m_FreeBlockIndexes.lower_bound(size); free != m_FreeBlockIndexes.end()) {
        return TakeFreeBlock(free, size);
    }

    // The slot comes before the growth, so a full table leaves the stream's length alone.
    const std::optional<int> slot = TakeEmptySlot();
    if (!slot) {
        return std::nullopt;
    }
    const std::int64_t start = RoundUp(m_Stream.Length());
    try {
        m_Stream.SetLength(start + size);
    } catch (const Base::Error&) {
        m_FreeBlockIndexes.emplace(0, *slot);
        return std::nullopt;
    }
    PutBlock(*slot, {-1, static_cast<std::int32_t>(start / kClusterSize), size});
    return slot;
}

std::optional<int> ContainerTables::TakeFreeBlock(std::multimap<std::int32_t, int>::iterator free, std::int32_t size) {
    const int blockIndex = free->second;
    // A copy, because `PutBlock` may resize the vector.
    const Block whole = m_BlockDatas[blockIndex];
    // A split needs a second slot. Refusing here, before any change, also ensures that
    // `TakeEmptySlot` below has one to give.
    if (whole.length > size && std::ssize(m_BlockDatas) >= m_MaxBlockCount) {
        return std::nullopt;
    }
    m_FreeBlockIndexes.erase(free);
    if (whole.length > size) {
        // Shrinking comes first: a break before the rest is recorded loses only space, while the
        // other order could leave overlapping blocks, which `Load` rejects. Taking 4096 of 12288
        // bytes at cluster 5 leaves 8192 at cluster 6.
        PutBlock(blockIndex, {-1, whole.clusterIndex, size});
        const auto clusters = static_cast<std::int32_t>(size / kClusterSize);
        PutFree(TakeEmptySlot().value(), {-1, whole.clusterIndex + clusters, whole.length - size});
    }
    return blockIndex;
}

std::optional<int> ContainerTables::TakeEmptySlot() {
    if (const auto empty = m_FreeBlockIndexes.begin(); empty != m_FreeBlockIndexes.end() && empty->first == 0) {
        return m_FreeBlockIndexes.extract(empty).mapped();
    }
    if (std::ssize(m_BlockDatas) >= m_MaxBlockCount) {
        return std::nullopt;
    }
    // The record goes first: the zeros of a new table would read as a file in name slot 0.
    const auto slot = static_cast<int>(m_BlockDatas.size());
    PutBlock(slot, {});
    WriteHeader(m_BlockDatas.size());
    return slot;
}

void ContainerTables::AssignBlock(int blockIndex, int stringIndex, std::int32_t length) {
    PutBlock(blockIndex, {stringIndex, m_BlockDatas[blockIndex].clusterIndex, length});
}

// Freeing 4096 bytes at cluster 5, between a free 8192 at cluster 3 and a free 4096 at cluster 6,
// gives one free block of 16384 at cluster 3.
void ContainerTables::FreeBlock(int blockIndex) {
    Block freed = m_BlockDatas[blockIndex];
    freed = {-1, freed.clusterIndex, static_cast<std::int32_t>(RoundUp(freed.length))};

    std::vector<int> folded;
    for (auto free = m_FreeBlockIndexes.upper_bound(0); freed.length > 0 && free != m_FreeBlockIndexes.end();) {
        const Block& other = m_BlockDatas[free->second];
        if ((other.End() == freed.Offset() || other.Offset() == freed.End()) &&
            std::int64_t{freed.length} + other.length <= kLargest) {
            freed = {-1, std::min(freed.clusterIndex, other.clusterIndex), freed.length + other.length};
            folded.push_back(free->second);
            free = m_FreeBlockIndexes.erase(free);
        } else {
            ++free;
        }
    }
    // The swallowed records are emptied before the merged one is written, so an interruption leaks
    // space and does not leave overlapping blocks.
    for (const int slot : folded) {
        PutFree(slot, {});
    }
    PutFree(blockIndex, freed);
}

int ContainerTables::AllocString(const std::string& name) {
    int stringIndex = 0;
    if (!m_FreeStringIndexes.empty()) {
        stringIndex = m_FreeStringIndexes.front();
        m_FreeStringIndexes.pop_front();
    } else {
        while (m_StringDatas.contains(m_FirstUntouchedString)) {
            ++m_FirstUntouchedString;
        }
        stringIndex = m_FirstUntouchedString;
        if (stringIndex >= m_MaxFileCount) {
            throw Base::Error("Alloc string internal error.");
        }
        Utility::Random::GetRandomBytes(m_StringDatas[stringIndex]);
    }
    SetString(stringIndex, name);
    return stringIndex;
}

// The same XOR reads the name back in `Load`. The length must fit in one byte, which
// `RequireShortName` sees to for names from `FileSystem`.
void ContainerTables::SetString(int stringIndex, const std::string& name) {
    StringData& record = m_StringDatas.at(stringIndex);
    record[0] = static_cast<std::uint8_t>(name.size());
    for (std::size_t n = 0; n < name.size(); ++n) {
        record.at(n + 1) = static_cast<std::uint8_t>(name[n] ^ m_Key[n % m_Key.size()]);
    }
    WriteString(stringIndex);
}

// The entry stays in `m_StringDatas`, so the search in `AllocString` passes over it and the slot
// is reused through the queue.
void ContainerTables::FreeString(int stringIndex) {
    m_FreeStringIndexes.push_back(stringIndex);
    SetString(stringIndex, "");
}

void ContainerTables::PutFree(int blockIndex, Block block) {
    PutBlock(blockIndex, block);
    m_FreeBlockIndexes.emplace(block.length, blockIndex);
}

// The stream is written first, so a failed write leaves the block list in memory as it was.
// Growing the vector invalidates references obtained from `At`.
void ContainerTables::PutBlock(int blockIndex, Block block) {
    Base::MemoryStream record;
    for (const std::int32_t field : {block.stringIndex, block.clusterIndex, block.length}) {
        record.WriteLittleEndian<std::int32_t>(field);
    }
    m_Stream.SetPosition(kHeaderSize + kBlockRecordSize * blockIndex);
    m_Stream.Write(record.View());
    m_BlockDatas.resize(std::max(m_BlockDatas.size(), static_cast<std::size_t>(blockIndex) + 1));
    m_BlockDatas[blockIndex] = block;
}

void ContainerTables::WriteHeader(std::size_t blockCount) {
    Base::MemoryStream header;
    header.Write(kSignature);
    header.Write(m_Key);
    for (const std::int32_t field : {m_MaxFileCount, m_MaxBlockCount, static_cast<std::int32_t>(blockCount)}) {
        header.WriteLittleEndian<std::int32_t>(field);
    }
    m_Stream.SetPosition(0);
    m_Stream.Write(header.View());
}

void ContainerTables::WriteString(int stringIndex) {
    m_Stream.SetPosition(StringOffset(stringIndex));
    m_Stream.Write(m_StringDatas.at(stringIndex));
}

// Room is kept for the maximum counts, so nothing moves as the tables fill. With 8 blocks and 4
// files, names start at 20 + 96 = 116 and end at 1140, and file data starts at 4096.
std::int64_t ContainerTables::StringOffset(int stringIndex) const {
    return kHeaderSize + kBlockRecordSize * m_MaxBlockCount + kStringRecordSize * stringIndex;
}

std::int64_t ContainerTables::FileDataOffset() const {
    return RoundUp(StringOffset(m_MaxFileCount));
}

} // namespace ZellFramework
