/*
 * Applies a repeating XOR key to any slice of a resource, limited to the leading bytes that its
 * load type marks as encrypted.
 */
#include "framework/resource/manager/Decryption.h"

#include "framework/core/utility/Encryption.h"
#include "framework/resource/lists/ListBody.h"

#include <algorithm>

namespace ZellFramework {

std::int64_t EncryptedLength(const ResourceEntry& resource) {
    switch (resource.loadType) {
    case LoadType::LoadFromMemoryAndQuickDecrypt:
    case LoadType::LoadFromBinaryAndQuickDecrypt:
        // A resource shorter than the quick length is encrypted whole.
        return std::min<std::int64_t>(resource.length, Utility::Encryption::QuickEncryptLength);
    case LoadType::LoadFromMemoryAndDecrypt:
    case LoadType::LoadFromBinaryAndDecrypt:
        return resource.length;
    default:
        return 0;
    }
}

void DefaultDecryptResourceCallback(std::span<std::uint8_t> bytes, std::int64_t fileOffset,
                                    const ResourceEntry& resource) {
    ListBody::Mask key = ListBody::MaskOf(resource.hashCode);
    // Lines the key up with the slice: with a four-byte key, offset 6 starts at its third byte.
    // The offset must not be negative.
    std::ranges::rotate(key, key.begin() + fileOffset % std::ssize(key));
    // With 100 encrypted bytes, a 32-byte slice at offset 90 has 10 to change, and one at 120 has
    // none.
    const auto count = std::clamp<std::int64_t>(EncryptedLength(resource) - fileOffset, 0, std::ssize(bytes));
    Utility::Encryption::GetSelfXorBytes(bytes.first(static_cast<std::size_t>(count)), key);
}

} // namespace ZellFramework
