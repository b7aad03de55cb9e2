#include "framework/core/utility/Compression.h"

#include "base/Immortal.h"
#include "framework/core/Require.h"

namespace ZellFramework::Utility::Compression {
namespace {

ICompressionHelper& Helper() {
    const auto& helper = Base::Immortal<std::shared_ptr<ICompressionHelper>>();
    Require(helper, "CompressionHelper压缩解压缩辅助器为null");
    return *helper;
}

template <class Write>
std::optional<Base::Bytes> Gather(Write write) {
    Base::MemoryStream output;
    return write(output) ? std::optional(output.Take()) : std::nullopt;
}

} // namespace

void SetCompressionHelper(std::shared_ptr<ICompressionHelper> helper) {
    Base::Immortal<std::shared_ptr<ICompressionHelper>>() = std::move(helper);
}

bool Compress(Base::ByteView bytes, Base::Stream& compressedStream) {
    return Helper().Compress(bytes, compressedStream);
}

bool Compress(Base::Stream& stream, Base::Stream& compressedStream) {
    return Helper().Compress(stream, compressedStream);
}

std::optional<Base::Bytes> Compress(Base::ByteView bytes) {
    return Gather([&](Base::Stream& output) { return Compress(bytes, output); });
}

std::optional<Base::Bytes> Compress(Base::Stream& stream) {
    return Gather([&](Base::Stream& output) { return Compress(stream, output); });
}

bool Decompress(Base::ByteView bytes, Base::Stream& decompressedStream) {
    return Helper().Decompress(bytes, decompressedStream);
}

bool Decompress(Base::Stream& stream, Base::Stream& decompressedStream) {
    return Helper().Decompress(stream, decompressedStream);
}

std::optional<Base::Bytes> Decompress(Base::ByteView bytes) {
    return Gather([&](Base::Stream& output) { return Decompress(bytes, output); });
}

std::optional<Base::Bytes> Decompress(Base::Stream& stream) {
    return Gather([&](Base::Stream& output) { return Decompress(stream, output); });
}

} // namespace ZellFramework::Utility::Compression
