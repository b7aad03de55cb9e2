#pragma once

#include "base/Stream.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZellFramework {

/// The header, block table and name table of a container, in memory and in its stream: which clusters and name slots
/// are whose. Every change writes only the records that it touches, in such an order that an interruption leaks
/// space at worst. docs/resources.md lays the records out.
class ContainerTables {
public:
    static constexpr std::int64_t kClusterSize = 4096;
    static constexpr std::size_t kMaxNameLength = 255;

    struct Block {
        std::int32_t stringIndex = -1;
        std::int32_t clusterIndex = 0;
        /// A file's length; for a free block its size, in whole clusters.
        std::int32_t length = 0;

        [[nodiscard]] bool IsUsed() const { return stringIndex >= 0; }
        [[nodiscard]] std::int64_t Offset() const { return clusterIndex * kClusterSize; }
        [[nodiscard]] std::int64_t End() const;
    };

    /// `stream` must outlive this.
    explicit ContainerTables(Base::Stream& stream) : m_Stream(stream) {}

    /// Lays out an empty container.
    void Format(int maxFileCount, int maxBlockCount);

    /// Gives each file's block by name, or none if a record is out of range or two blocks overlap. With `repair`,
    /// a block left over from an interrupted rewrite is freed in the stream too.
    [[nodiscard]] std::optional<std::map<std::string, int>> Load(bool repair);

    [[nodiscard]] int MaxFileCount() const { return m_MaxFileCount; }
    [[nodiscard]] const Block& At(int blockIndex) const { return m_BlockDatas[blockIndex]; }

    /// Sets aside the smallest free block that fits, or new space at the end. None if the table is full or the stream
    /// cannot grow. The block stays free in the stream until `AssignBlock`.
    [[nodiscard]] std::optional<int> AllocBlock(std::int32_t length);
    void AssignBlock(int blockIndex, int stringIndex, std::int32_t length);
    /// Merges the block with its free neighbours.
    void FreeBlock(int blockIndex);

    [[nodiscard]] int AllocString(const std::string& name);
    void SetString(int stringIndex, const std::string& name);
    void FreeString(int stringIndex);

private:
    using StringData = std::array<std::uint8_t, kMaxNameLength + 1>;

    [[nodiscard]] bool ReadHeader(std::int32_t& blockCount);
    [[nodiscard]] bool BlocksAreSound() const;
    [[nodiscard]] std::optional<int> TakeEmptySlot();
    [[nodiscard]] std::optional<int> TakeFreeBlock(std::multimap<std::int32_t, int>::iterator free, std::int32_t size);
    void PutFree(int blockIndex, Block block);
    void PutBlock(int blockIndex, Block block);
    void WriteHeader(std::size_t blockCount);
    void WriteString(int stringIndex);

    [[nodiscard]] std::int64_t StringOffset(int stringIndex) const;
    [[nodiscard]] std::int64_t FileDataOffset() const;

    Base::Stream& m_Stream;
    std::array<std::uint8_t, 4> m_Key{};
    std::int32_t m_MaxFileCount = 0;
    std::int32_t m_MaxBlockCount = 0;
    std::vector<Block> m_BlockDatas;
    /// By size; size 0 holds the slots that describe nothing.
    std::multimap<std::int32_t, int> m_FreeBlockIndexes;
    /// The slots in use, and those freed since the container was opened.
    std::map<int, StringData> m_StringDatas;
    std::deque<int> m_FreeStringIndexes;
    /// Every slot below this is in `m_StringDatas`.
    int m_FirstUntouchedString = 0;
};

} // namespace ZellFramework
