/*
 * Packs and unpacks gzip data in blocks of 64 KiB. Each public method wraps its input, a byte view
 * or a stream, as a Source; Deflate or Inflate then prepares zlib, and Pump moves the data into
 * the output stream. Output is written as it is produced, so after a result of false the output
 * stream may already hold part of the data.
 */
#include "framework/host/helpers/DefaultCompressionHelper.h"

#include "base/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <functional>

namespace ZellStage::Runtime {
namespace {

constexpr std::size_t kBlockLength = 64 * 1024;
// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
/// Stored as the bytes 19 86 02 20.
constexpr uLong kFixedTime = 0x20028619;
// The header's system byte is fixed as well, so that the output doesn't vary with the platform.
constexpr int kUnknownSystem = 255;

/// Gives the input a piece at a time, and nothing at its end.
using Source = std::function<Base::ByteView()>;

Source PiecesOf(Base::ByteView bytes) {
    // Captures the view, not the bytes, so the caller's data must outlive the Source. 150000 bytes
    // come as 65536, 65536 and 18928, then an empty piece.
    return [bytes]() mutable {
        const Base::ByteView piece = bytes.first(std::min(bytes.size(), kBlockLength));
        bytes = bytes.subspan(piece.size());
        return piece;
    };
}

Source PiecesOf(Base::Stream& stream) {
    // Each piece points into the lambda's one block and is overwritten by the next call, so the
    // caller must use up a piece before asking for another.
    return [&stream, block = Base::Bytes(kBlockLength)]() mutable {
        return Base::ByteView(block.data(), stream.Read(block));
    };
}

/// Drives deflate or inflate to the end of one gzip member.
bool Pump(z_stream& zlib, int (*step)(z_streamp, int), const Source& source, Base::Stream& output) {
    Base::Bytes block(kBlockLength);
    bool inputHasEnded = false;
    int status = Z_OK;
    try {
        while (status == Z_OK) {
            // Asks for more only when zlib has used up the last piece, and never again after the
            // empty one that marks the end.
            if (zlib.avail_in == 0 && !inputHasEnded) {
                const Base::ByteView piece = source();
                zlib.next_in = piece.data();
                zlib.avail_in = static_cast<uInt>(piece.size());
                inputHasEnded = piece.empty();
            }
            zlib.next_out = block.data();
            zlib.avail_out = static_cast<uInt>(block.size());
            // Deflate has to be told that no more input comes, while inflate finds the end in the
            // data itself. If that data stops early, inflate can make no progress and returns an
            // error status, which ends the loop.
            status = step(&zlib, inputHasEnded && step == deflate ? Z_FINISH : Z_NO_FLUSH);
            // Runs before the status is tested, so the last, partly filled block is written too.
            output.Write({block.data(), block.size() - zlib.avail_out});
        }
    } catch (const Base::Error&) {
        // An error from reading or writing a stream is reported like damaged data.
        return false;
    }
    return status == Z_STREAM_END;
}

bool Deflate(const Source& source, Base::Stream& output) {
    z_stream zlib{};
    if (deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return false;
    }
    // Created only after the setup has succeeded, and frees zlib's state on every way out.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&zlib, deflateEnd);
    // zlib keeps a pointer to this header and reads it when the output begins, so it must live
    // until Pump returns. It has to be set after deflateInit2 and before the first deflate call.
    gz_header header{.time = kFixedTime, .os = kUnknownSystem};
    return deflateSetHeader(&zlib, &header) == Z_OK && Pump(zlib, deflate, source, output);
}

bool Inflate(const Source& source, Base::Stream& output) {
    z_stream zlib{};
    if (inflateInit2(&zlib, kGzipWindowBits) != Z_OK) {
        return false;
    }
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&zlib, inflateEnd);
    return Pump(zlib, inflate, source, output);
}

} // namespace

bool DefaultCompressionHelper::Compress(Base::ByteView bytes, Base::Stream& compressedStream) {
    return Deflate(PiecesOf(bytes), compressedStream);
}

bool DefaultCompressionHelper::Compress(Base::Stream& stream, Base::Stream& compressedStream) {
    return Deflate(PiecesOf(stream), compressedStream);
}

bool DefaultCompressionHelper::Decompress(Base::ByteView bytes, Base::Stream& decompressedStream) {
    return Inflate(PiecesOf(bytes), decompressedStream);
}

bool DefaultCompressionHelper::Decompress(Base::Stream& stream, Base::Stream& decompressedStream) {
    return Inflate(PiecesOf(stream), decompressedStream);
}

} // namespace ZellStage::Runtime
