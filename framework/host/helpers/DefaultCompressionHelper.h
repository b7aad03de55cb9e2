#pragma once

#include "base/Object.h"
#include "framework/core/utility/Compression.h"

namespace ZellStage::Runtime {

/// gzip. The header's time is fixed, so the same input always gives the same bytes, and so the same checksum.
/// Every failure, data that ends early included, gives false. Any thread.
class DefaultCompressionHelper final : public Base::Object,
                                       public ZellFramework::Utility::Compression::ICompressionHelper {
public:
    bool Compress(Base::ByteView bytes, Base::Stream& compressedStream) override;
    bool Compress(Base::Stream& stream, Base::Stream& compressedStream) override;
    bool Decompress(Base::ByteView bytes, Base::Stream& decompressedStream) override;
    bool Decompress(Base::Stream& stream, Base::Stream& decompressedStream) override;
};

} // namespace ZellStage::Runtime
