#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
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

/// Reads a download, once its length has been found right.
[[nodiscard]] Base::Bytes ReadDownload(const std::string& path, std::int32_t compressedLength,
                                       const VerificationTexts& texts);

/// Checks compressed bytes and inflates them, never to more than the listed length.
[[nodiscard]] Base::Bytes Inflate(Base::ByteView compressed, const ListedMeasures& listed,
                                  const VerificationTexts& texts, const std::string& subject);

/// Checks a resource as it was transferred, compressed or not, and returns it as it is stored.
[[nodiscard]] Base::Bytes Unpack(Base::Bytes transferred, const ResourceEntry& resource, const VerificationTexts& texts,
                                 const std::string& subject);

} // namespace ZellFramework
