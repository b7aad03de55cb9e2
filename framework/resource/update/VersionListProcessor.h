#pragma once

#include "framework/core/utility/Verifier.h"
#include "framework/resource/download/IDownloadManager.h"
#include "framework/resource/manager/ResourceContext.h"
#include "framework/resource/update/Verification.h"

namespace ZellFramework {

/// Tells whether the stored updatable list is the server's, and fetches it if not.
class VersionListProcessor final : public Base::Object {
public:
    explicit VersionListProcessor(ResourceContext& context) : m_Context(context) {}

    void SetDownloadManager(IDownloadManager& manager);
    /// Ends its subscriptions.
    void Shutdown() { Expire(); }

    [[nodiscard]] CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) const;
    /// Whether the stored list has the length and checksum that it was listed with. Its version is read from its head
    /// alone, so only this sees damage further on; that is logged.
    [[nodiscard]] bool IsStoredListWhole(int length, int hashCode) const;
    /// A failure leaves no list and no partial file, so that a retry starts from nothing. Lengths over
    /// kMaxVersionListBytes fail before anything is fetched.
    void UpdateVersionList(const ListedMeasures& measures, const UpdateVersionListCallbacks& callbacks);

private:
    [[nodiscard]] std::string ListPath() const;
    void OnDownloadUpdate(const DownloadUpdateEventArgs& e);
    void OnDownloadSuccess(const DownloadSuccessEventArgs& e);
    void OnDownloadFailure(const DownloadFailureEventArgs& e);
    void ReportFailure(const std::string& downloadUri, const std::string& message);

    ResourceContext& m_Context;
    Base::Ref<IDownloadManager> m_DownloadManager;
    ListedMeasures m_Measures;
    /// The bytes of the list that have come in this download, and their hash.
    std::int64_t m_Received = 0;
    Utility::Verifier::Crc32 m_CompressedHash;
    UpdateVersionListCallbacks m_Callbacks;
};

} // namespace ZellFramework
