#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
#include "base/Stream.h"
#include "framework/resource/manager/ResourceInfo.h"

namespace ZellFramework {

/// What arrived is not what was listed. The text is the whole report, where any other error gets an introduction.
class VerificationError : public Base::Error {
public:
    using Base::Error::Error;
};

/// What each check says when it fails. The arguments are the listed value and the found one, or for `decompression`
/// the subject.
struct VerificationTexts {
    const char* compressedLength;
    const char* compressedHashCode;
    const char* decompression;
    const char* length;
    const char* hashCode;
};

/// The four numbers that a file is listed with.
struct ListedMeasures {
    std::int32_t length = 0;
    std::int32_t hashCode = 0;
    std::int32_t compressedLength = 0;
    std::int32_t compressedHashCode = 0;
};

/// The most bytes that the list of versions may have, compressed or inflated; one of a whole release has some tens of
/// KiB. The list is kept in memory, so no record may make the app fetch or hold more.
inline constexpr std::int32_t kMaxVersionListBytes = std::int32_t{16} << 20;

/// Throws a VerificationError unless both lengths of the list of versions are from 1 to kMaxVersionListBytes.
void RequireVersionListFits(const ListedMeasures& list);

/// Reads a download, once its length has been found right.
[[nodiscard]] Base::Bytes ReadDownload(const std::string& path, std::int32_t compressedLength,
                                       const VerificationTexts& texts);

/// Checks compressed bytes and inflates them, never to more than the listed length.
[[nodiscard]] Base::Bytes Inflate(Base::ByteView compressed, const ListedMeasures& listed,
                                  const VerificationTexts& texts, const std::string& subject);
/// Inflates a stream from its position, whose compressed length and hash have been checked as it came, never to more
/// than the listed length.
[[nodiscard]] Base::Bytes Inflate(Base::Stream& compressed, const ListedMeasures& listed,
                                  const VerificationTexts& texts, const std::string& subject);

/// Checks a resource as it was transferred, compressed or not, and returns it as it is stored.
[[nodiscard]] Base::Bytes Unpack(Base::Bytes transferred, const ResourceEntry& resource, const VerificationTexts& texts,
                                 const std::string& subject);

} // namespace ZellFramework
