/*
 * Checks downloaded data against the lengths and checksums it was listed with, and inflates it
 * where it is compressed. Both Inflate overloads end in one template, which feeds the decompressor
 * into a sink bounded by the listed length, so memory follows the listing and not what the data
 * unpacks to. Unpack takes that path for a compressed resource, and for a plain one hashes the
 * decrypted bytes in place. A mismatch becomes a VerificationError worded by the caller's texts,
 * while other errors pass through unchanged.
 */
#include "framework/resource/update/Verification.h"

#include "base/File.h"
#include "base/Format.h"
#include "framework/core/utility/Compression.h"
#include "framework/core/utility/Verifier.h"
#include "framework/resource/manager/Decryption.h"

namespace ZellFramework {
namespace {

// The text is a format string in which {0} is the listed value and {1} the found one. The 64-bit
// parameters let a file longer than a 32-bit length can express be compared without being cut.
void Expect(std::int64_t listed, std::int64_t found, const char* text) {
    if (listed != found) {
        throw VerificationError(Base::Format(text, listed, found));
    }
}

/// Takes appended bytes up to a limit, and throws beyond it.
class BoundedSink final : public Base::Stream {
public:
    explicit BoundedSink(std::int64_t limit) : m_Limit(limit) {
        // Caps only the first reservation: a limit of 200 MiB reserves 64 MiB and the vector grows
        // from there as bytes really come. A negative limit is clamped to 0, since as a
        // std::size_t it would be enormous.
        constexpr std::int64_t kMostOnTrust = std::int64_t{64} << 20;
        m_Bytes.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(limit, 0, kMostOnTrust)));
    }

    /// How much was offered, which may pass the limit.
    [[nodiscard]] std::int64_t Length() const override { return m_Offered; }
    // The sink only appends, so position and length are the same number, and the seeking, resizing
    // and reading that Stream asks for do nothing.
    [[nodiscard]] std::int64_t Position() const override { return m_Offered; }
    void SetLength(std::int64_t /*length*/) override {}
    void SetPosition(std::int64_t /*position*/) override {}
    std::size_t Read(std::span<std::uint8_t> /*buffer*/) override { return 0; }

    void Write(Base::ByteView bytes) override {
        // Counted before the test, so that after the throw Length() still shows the overrun, by
        // which InflateChecked knows the cause. With a limit of 100 and 90 bytes held, a block of
        // 20 makes this 110 and none of the block is kept.
        m_Offered += std::ssize(bytes);
        if (m_Offered > m_Limit) {
            throw Base::Error("The data is longer than listed.");
        }
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    }

    [[nodiscard]] Base::Bytes Take() { return std::move(m_Bytes); }

private:
    std::int64_t m_Limit;
    std::int64_t m_Offered = 0;
    Base::Bytes m_Bytes;
};

/// Inflates from bytes or from a stream.
template <class Source>
Base::Bytes InflateChecked(Source& compressed, const ListedMeasures& listed, const VerificationTexts& texts,
                           const std::string& subject) {
    BoundedSink plain(listed.length);
    bool inflated = false;
    try {
        inflated = Utility::Compression::Decompress(compressed, plain);
    } catch (const Base::Error&) {
        // An error with the count still within the limit did not come from the sink, so it goes on
        // as it is. Past the limit it is dropped here and reported below in clearer words.
        if (plain.Length() <= listed.length) {
            throw;
        }
    }
    // The decompressor may also answer the sink's throw by returning false, so the count is asked
    // again before the data is called undecodable.
    if (!inflated && plain.Length() <= listed.length) {
        throw VerificationError(Base::Format(texts.decompression, subject));
    }
    if (plain.Length() > listed.length) {
        // Where the sink stopped taking bytes says nothing of how long the data would have been.
        throw VerificationError(
            Base::Format("The download '{0}' inflates past the {1} bytes that are listed, and was cut there.", subject,
                         listed.length));
    }
    // Only data that came out too short can fail here, as longer data has thrown above.
    Expect(listed.length, plain.Length(), texts.length);
    return plain.Take();
}

} // namespace

void RequireVersionListFits(const ListedMeasures& list) {
    for (const auto& [what, length] : {std::pair{"compressed", list.compressedLength}, {"inflated", list.length}}) {
        // Lengths are signed, so this also refuses a zero or negative one.
        if (length < 1 || length > kMaxVersionListBytes) {
            throw VerificationError(Base::Format(
                "The version record gives the list of versions {0} bytes {1}, where from 1 to {2} are taken.", length,
                what, kMaxVersionListBytes));
        }
    }
}

Base::Bytes ReadDownload(const std::string& path, std::int32_t compressedLength, const VerificationTexts& texts) {
    // The length is asked of the file system first, so a file of the wrong size is never loaded.
    Expect(compressedLength, Base::File::Length(path), texts.compressedLength);
    return Base::File::ReadAll(path);
}

Base::Bytes Inflate(Base::ByteView compressed, const ListedMeasures& listed, const VerificationTexts& texts,
                    const std::string& subject) {
    // Hashed before inflating, so that damaged bytes are reported as a wrong checksum and not as a
    // failed decompression.
    Expect(listed.compressedHashCode, Utility::Verifier::GetCrc32(compressed), texts.compressedHashCode);
    return InflateChecked(compressed, listed, texts, subject);
}

Base::Bytes Inflate(Base::Stream& compressed, const ListedMeasures& listed, const VerificationTexts& texts,
                    const std::string& subject) {
    return InflateChecked(compressed, listed, texts, subject);
}

Base::Bytes Unpack(Base::Bytes transferred, const ResourceEntry& resource, const VerificationTexts& texts,
                   const std::string& subject) {
    if (resource.IsCompressed()) {
        // The braces fill ListedMeasures by position, and its four fields have one type, so
        // swapping two of them would compile and check the wrong numbers.
        return Inflate(transferred,
                       {resource.length, resource.hashCode, resource.compressedLength, resource.compressedHashCode},
                       texts, subject);
    }
    // The hash code is that of the decrypted bytes, but they are stored encrypted.
    DefaultDecryptResourceCallback(transferred, 0, resource);
    Expect(resource.hashCode, Utility::Verifier::GetCrc32(transferred), texts.hashCode);
    // Puts the bytes back into their stored form, which relies on the callback undoing itself when
    // it is applied twice.
    DefaultDecryptResourceCallback(transferred, 0, resource);
    return transferred;
}

} // namespace ZellFramework
