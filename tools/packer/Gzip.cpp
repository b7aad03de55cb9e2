/*
 * Wraps zlib to compress a block of bytes in one go, and to tell from a checksum and length
 * whether a gzip file matches known content without unpacking it.
 */
#include "tools/packer/Gzip.h"

#include "base/Error.h"
#include "base/Stream.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Packer {

std::int32_t Crc32(Base::ByteView bytes) {
    // The cast keeps all 32 bits, so a checksum of 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

Base::Bytes Gzip(Base::ByteView bytes) {
    // Adding 16 asks zlib for a gzip header and trailer in place of its own.
    constexpr int kWindowWithGzipWrapper = MAX_WBITS + 16;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGzipWrapper, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Base::Error("Can not start compressing.");
    }
    // The bound depends on the settings made above, and leaves room to finish in a single call.
    Base::Bytes gzip(deflateBound(&stream, bytes.size()));
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = gzip.data();
    stream.avail_out = static_cast<uInt>(gzip.size());
    const int result = deflate(&stream, Z_FINISH);
    gzip.resize(stream.total_out);
    // Comes before the throw, so that the stream's memory is released on failure too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw Base::Error("Can not compress.");
    }
    return gzip;
}

bool IsGzipOf(Base::ByteView gzip, std::int32_t checksum, std::int32_t length) {
    constexpr std::size_t kTrailerSize = 8;
    if (gzip.size() < kTrailerSize) {
        return false;
    }
    Base::MemoryStream trailer(gzip.last(kTrailerSize));
    // The trailer holds the checksum first and then the length, and && reads them in that order.
    return trailer.ReadLittleEndian<std::int32_t>() == checksum && trailer.ReadLittleEndian<std::int32_t>() == length;
}

} // namespace Packer
