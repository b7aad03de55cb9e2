#pragma once

#include "app/shell/services/update/IABDownload.h"
#include "app/shell/services/update/UpdateLengthData.h"
#include "base/Signal.h"

#include <set>

namespace ZellFramework {
class IResourceGroup;
}
namespace ZellStage::Runtime {
struct DownloadFinallyEventArgs;
}

namespace GM {

/// Stops the group update that is running, if there is one; the resource component refuses a stop when there is none.
void StopRunningGroupUpdate();

/// Updates one resource group, and turns the update events of that group into signals. Make one for each update:
///
///     m_Helper = std::make_unique<UpdateResHelper>();
///     m_Helper->ResDownloadFinally.Add([](IABDownload& agent) { agent.InvokeCompleteCallback(); });
///     m_Helper->ResUpdateComplete.Add(this, &Lobby::OnUpdated);
///     m_Helper->StartUpdateResources("Drum");
///
/// A handler may shut the helper down and destroy it.
class BaseUpdateResHelper : public Base::Object {
public:
    /// The group's name, "fetched/total" as sizes, and 0 to 1; at most once a hundredth. It counts this update's bytes
    /// against the whole group's, so the update of a part of a group ends below 1.
    Base::Signal<const std::string&, const std::string&, float> ResUpdateChanged;
    /// The group's name, and whether all of it is stored. For a group that is unknown or up to date it comes inside
    /// StartUpdateResources.
    Base::Signal<const std::string&, bool> ResUpdateComplete;
    /// A file has arrived. It is stored only once someone calls the agent's InvokeCompleteCallback.
    Base::Signal<IABDownload&> ResDownloadFinally;

    [[nodiscard]] const std::string& ResGroupName() const { return m_ResGroupName; }
    /// Whether a file of this update could not be saved because the disk was full, which stops the update at once;
    /// read it when ResUpdateComplete reports a failure. Cleared by StartUpdateResources.
    [[nodiscard]] bool FoundDiskFull() const { return m_FoundDiskFull; }

    /// Also takes on downloads of the group that an earlier helper left running or held.
    void StartUpdateResources(std::string resGroupName);

    /// Stops every signal and, as StopsUpdateOnShutdown says, the running update, and puts the download time-out
    /// back. Downloads under way go on. Safe while the app shuts down.
    virtual void Shutdown();

protected:
    explicit BaseUpdateResHelper(float downloadTimeout) : m_DownloadTimeout(downloadTimeout) {}

    /// This helper's own update, or one with files waiting. An update that is not running cannot be stopped.
    [[nodiscard]] virtual bool StopsUpdateOnShutdown() const;

    virtual void OnUpToDate() {}
    /// Just before the update is asked for.
    virtual void OnUpdating(int /*missingCount*/) {}
    virtual void OnFileStarted(const std::string& /*name*/) {}
    virtual void OnFileArrived(const std::string& /*name*/) {}
    virtual void OnFileStored(const std::string& /*name*/) {}
    /// A file of the group was stored that this helper never saw start.
    virtual void OnStrayFileStored(const std::string& name);
    virtual void OnFileFailed(const std::string& /*name*/) {}
    /// After a file has arrived and the owner has heard of it, after a file has failed for good, and after any other
    /// bundle download has finished.
    virtual void OnFileSettled() {}

    [[nodiscard]] const UpdateLengths& Files() const { return m_Files; }

private:
    void Listen();
    void AdoptDownloads();
    void OnStart(Base::Object* sender, const ZellFramework::ResourceUpdateStartEventArgs& e);
    void OnChanged(Base::Object* sender, const ZellFramework::ResourceUpdateChangedEventArgs& e);
    void OnSuccess(Base::Object* sender, const ZellFramework::ResourceUpdateSuccessEventArgs& e);
    void OnFailure(Base::Object* sender, const ZellFramework::ResourceUpdateFailureEventArgs& e);
    void OnDownloadFinally(Base::Object* sender, const ZellStage::Runtime::DownloadFinallyEventArgs& e);
    void OnComplete(ZellFramework::IResourceGroup& group, bool result);
    void RefreshProgress();

    float m_DownloadTimeout;
    std::string m_ResGroupName;
    std::set<std::string> m_ResNames;
    UpdateLengths m_Files;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    /// The progress that the next report must pass.
    float m_Range = 0;
    bool m_IsUpdating = false;
    bool m_FoundDiskFull = false;
};

} // namespace GM
