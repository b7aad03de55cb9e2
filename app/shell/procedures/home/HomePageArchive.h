#pragma once

#include "app/shell/services/web/ServiceRecords.h"
#include "base/Bytes.h"
#include "base/Delegate.h"

namespace GM {

class LoadingPanelV;

/// Installs a home page that comes as a zip archive, into "lanternvale" in the persistent folder, and remembers its
/// version in the preferences. The service serves pages as they are today, so nothing starts this.
class HomePageArchive final : public Base::Object {
public:
    /// `installed` is called on the main thread, and only on success.
    HomePageArchive(WebVersionInfo info, LoadingPanelV* panel, const Base::Action& installed);

    /// Asks whether to download it. A refusal leaves a button that asks again.
    void Offer();
    /// From an archive shipped with the app.
    void InstallFrom(const std::string& localPath);

private:
    void Download();
    /// From `contents`, or else from the downloaded file.
    void Unzip(const Base::Bytes* contents);
    void Finish();

    WebVersionInfo m_Info;
    Base::Ref<LoadingPanelV> m_Panel;
    Base::Action m_Installed;
};

} // namespace GM
