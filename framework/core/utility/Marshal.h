#pragma once

#include "base/Bytes.h"
#include "framework/core/Require.h"

#include <cstring>

/// Plain structures to and from the bytes of their layout in memory.
namespace ZellFramework::Utility::Marshal {

template <class T>
concept Structure = std::is_trivially_copyable_v<T>;

template <Structure T>
void RequireRoomFor(std::size_t bufferSize, std::size_t startIndex) {
    Require(Fits(bufferSize, startIndex, sizeof(T)), "存储转换结果的对象的长度不足");
}

template <Structure T>
void StructureToBytes(const T& structure, std::span<std::uint8_t> result, std::size_t startIndex = 0) {
    RequireRoomFor<T>(result.size(), startIndex);
    std::memcpy(result.data() + startIndex, &structure, sizeof(T));
}

template <Structure T>
[[nodiscard]] Base::Bytes StructureToBytes(const T& structure) {
    Base::Bytes bytes(sizeof(T));
    StructureToBytes(structure, bytes);
    return bytes;
}

template <Structure T>
[[nodiscard]] T BytesToStructure(Base::ByteView buffer, std::size_t startIndex = 0) {
    RequireRoomFor<T>(buffer.size(), startIndex);
    T structure;
    std::memcpy(static_cast<void*>(&structure), buffer.data() + startIndex, sizeof(T));
    return structure;
}

} // namespace ZellFramework::Utility::Marshal
