#include "framework/core/utility/Marshal.h"

#include "framework/core/Require.h"

#include <algorithm>

namespace ZellFramework::Utility::Marshal {
namespace {

constexpr std::string_view kTooShort = "存储转换结果的对象的长度不足";

Base::Bytes& CachedBlock() {
    static Base::Bytes block;
    return block;
}

/// Fills `target` from `source`, and with zeros where that ends first.
void CopyThroughBlock(Base::ByteView source, std::span<std::uint8_t> target) {
    EnsureCachedHGlobalSize(static_cast<int>(target.size()));
    const std::span block = std::span(CachedBlock()).first(target.size());
    std::fill(std::copy_n(source.begin(), std::min(source.size(), block.size()), block.begin()), block.end(), 0);
    std::ranges::copy(block, target.begin());
}

} // namespace

int CachedHGlobalSize() {
    return static_cast<int>(CachedBlock().size());
}

void EnsureCachedHGlobalSize(int ensureSize) {
    Require(ensureSize >= 0, "要求分配的内存大小<0");
    if (std::ssize(CachedBlock()) < ensureSize) {
        CachedBlock() = Base::Bytes((std::int64_t{ensureSize} + BlockSize - 1) / BlockSize * BlockSize);
    }
}

void FreeCachedHGlobal() {
    CachedBlock() = Base::Bytes();
}

void WriteLayout(Base::ByteView layout, int structureSize, std::span<std::uint8_t> result, std::size_t startIndex) {
    Require(structureSize >= 0, "要转换的对象的大小<0");
    Require(Fits(result.size(), startIndex, structureSize), kTooShort);
    CopyThroughBlock(layout, result.subspan(startIndex, structureSize));
}

void ReadLayout(std::span<std::uint8_t> layout, int structureSize, Base::ByteView buffer, std::size_t startIndex) {
    Require(structureSize >= 0, "转换的对象的大小<0.");
    Require(Fits(buffer.size(), startIndex, structureSize), kTooShort);
    CopyThroughBlock(buffer.subspan(startIndex, structureSize), layout);
}

} // namespace ZellFramework::Utility::Marshal
