/*
 * Joins the shared parts for the workers: it turns areas and file names into addresses for the
 * helper, and picks the decryption that applies.
 */
#include "framework/resource/manager/ResourceContext.h"

#include "framework/core/utility/Path.h"
#include "framework/resource/manager/Decryption.h"

namespace ZellFramework {

void ResourceContext::LoadFile(StorageArea area, const std::string& fileName, const LoadBytesCallbacks& callbacks,
                               const Base::UserData& userData) const {
    helper->LoadBytes(Utility::Path::GetRemotePath(store.PathOf(area, fileName)), callbacks, userData);
}

void ResourceContext::Decrypt(std::span<std::uint8_t> bytes, std::int64_t fileOffset,
                              const ResourceInfo& resource) const {
    // Tested first, so that the app's callback is not run for a plain resource.
    if (EncryptedLength(resource) == 0) {
        return;
    }
    if (decrypt) {
        decrypt(bytes, fileOffset, resource);
    } else {
        DefaultDecryptResourceCallback(bytes, fileOffset, resource);
    }
}

std::string ResourceContext::ServerAddress(const std::string& fileName) const {
    return Utility::Path::GetRemotePath(JoinPath(updatePrefixUri, fileName));
}

// The result views the argument's own text, so it must not outlive that string.
std::string_view OrEmptyMark(const std::string& errorMessage) {
    return errorMessage.empty() ? std::string_view("<Empty>") : errorMessage;
}

} // namespace ZellFramework
