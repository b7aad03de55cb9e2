#pragma once

#include "tools/release/ABComp.h"
#include "tools/release/ServiceJob.h"
#include "tools/upload/CloudUploader.h"

namespace GM {

/// Publishes one platform of one version: the changed bundles and the version list, then the map of their addresses,
/// then the version file that points to the map, and last its registration. Nothing stored is ever overwritten, so
/// until that last step succeeds visitors get the old version whole.
class Publication final : public ServiceJob {
public:
    /// As a source: the version that the service hands out now.
    static constexpr std::string_view ServerStr = "<Server>";

    Publication(std::string platform, std::string targetVersion, const Ended& ended);

    /// `changed` is the comparison with the source, if there is one. With the target as its own source, everything is
    /// uploaded. The job may end before this returns.
    void Start(const std::string& sourceVersion, const std::optional<ABComp::Names>& changed);

private:
    /// What the log calls an upload that has succeeded, and one that has failed.
    struct UploadTexts {
        std::string_view success;
        std::string_view failure;
    };

    [[nodiscard]] ABComp::Names AllNames() const;
    void InheritMap(const std::string& sourceVersion);
    void UploadBundles(const ABComp::Names& names);
    void UploadResMap();
    void LoadVersionFile(const std::string& resMapAddress);
    void UploadVersionFile(Base::ByteView original, const std::string& resMapAddress);
    void UploadVersionPath(const std::string& cloudDownloadPath);

    /// `next` gets the download address. If it throws, the job fails.
    std::string Upload(CloudUploader::Content content, const std::string& prePath, UploadTexts texts,
                       const std::function<void(const std::string&)>& next);
    void Attempt(const std::function<void()>& step);

    [[nodiscard]] std::string Folder(const std::string& version) const;
    [[nodiscard]] std::string BundlePrePath() const;

    std::string m_Target;
    /// The new map, by resource name. An address is empty while its upload is under way.
    std::map<std::string, std::string> m_Addresses;
};

} // namespace GM
