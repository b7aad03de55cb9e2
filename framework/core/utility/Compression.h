#pragma once

#include "base/Stream.h"

#include <memory>
#include <optional>

/// Compression through the helper that the host installs; each operation throws while there is none.
/// Damaged data gives false or none. An output stream must start empty.
namespace ZellFramework::Utility::Compression {

class ICompressionHelper {
public:
    virtual ~ICompressionHelper() = default;
    virtual bool Compress(Base::ByteView bytes, Base::Stream& compressedStream) = 0;
    virtual bool Compress(Base::Stream& stream, Base::Stream& compressedStream) = 0;
    virtual bool Decompress(Base::ByteView bytes, Base::Stream& decompressedStream) = 0;
    virtual bool Decompress(Base::Stream& stream, Base::Stream& decompressedStream) = 0;
};

void SetCompressionHelper(std::shared_ptr<ICompressionHelper> helper);

[[nodiscard]] bool Compress(Base::ByteView bytes, Base::Stream& compressedStream);
[[nodiscard]] bool Compress(Base::Stream& stream, Base::Stream& compressedStream);
[[nodiscard]] std::optional<Base::Bytes> Compress(Base::ByteView bytes);
[[nodiscard]] std::optional<Base::Bytes> Compress(Base::Stream& stream);

[[nodiscard]] bool Decompress(Base::ByteView bytes, Base::Stream& decompressedStream);
[[nodiscard]] bool Decompress(Base::Stream& stream, Base::Stream& decompressedStream);
[[nodiscard]] std::optional<Base::Bytes> Decompress(Base::ByteView bytes);
[[nodiscard]] std::optional<Base::Bytes> Decompress(Base::Stream& stream);

} // namespace ZellFramework::Utility::Compression
