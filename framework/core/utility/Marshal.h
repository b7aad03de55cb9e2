#pragma once

#include "base/Bytes.h"

#include <type_traits>

/// Plain structures to and from the bytes of their layout in memory. A `structureSize` other than the structure's own
/// cuts it short or fills it up with zeros. Main thread only: every conversion goes through one cached block.
namespace ZellFramework::Utility::Marshal {

template <class T>
concept Structure = std::is_trivially_copyable_v<T>;

/// The cached block grows in steps of this many bytes, and never shrinks by itself.
inline constexpr int BlockSize = 4096;

[[nodiscard]] int CachedHGlobalSize();
void EnsureCachedHGlobalSize(int ensureSize);
void FreeCachedHGlobal();

/// What the templates below are made of.
void WriteLayout(Base::ByteView layout, int structureSize, std::span<std::uint8_t> result, std::size_t startIndex);
void ReadLayout(std::span<std::uint8_t> layout, int structureSize, Base::ByteView buffer, std::size_t startIndex);

template <Structure T>
void StructureToBytes(const T& structure, int structureSize, std::span<std::uint8_t> result,
                      std::size_t startIndex = 0) {
    WriteLayout({reinterpret_cast<const std::uint8_t*>(&structure), sizeof(T)}, structureSize, result, startIndex);
}

template <Structure T>
void StructureToBytes(const T& structure, std::span<std::uint8_t> result, std::size_t startIndex = 0) {
    StructureToBytes(structure, sizeof(T), result, startIndex);
}

template <Structure T>
[[nodiscard]] Base::Bytes StructureToBytes(const T& structure, int structureSize = sizeof(T)) {
    Base::Bytes bytes(structureSize > 0 ? structureSize : 0);
    StructureToBytes(structure, structureSize, bytes);
    return bytes;
}

template <Structure T>
[[nodiscard]] T BytesToStructure(int structureSize, Base::ByteView buffer, std::size_t startIndex = 0) {
    T structure{};
    ReadLayout({reinterpret_cast<std::uint8_t*>(&structure), sizeof(T)}, structureSize, buffer, startIndex);
    return structure;
}

template <Structure T>
[[nodiscard]] T BytesToStructure(Base::ByteView buffer, std::size_t startIndex = 0) {
    return BytesToStructure<T>(sizeof(T), buffer, startIndex);
}

} // namespace ZellFramework::Utility::Marshal
