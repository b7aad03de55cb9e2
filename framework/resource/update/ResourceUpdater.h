#pragma once

#include "framework/resource/download/IDownloadManager.h"
#include "framework/resource/manager/IResourceManager.h"
#include "framework/resource/update/ReadWriteListWriter.h"
#include "framework/resource/update/ResourceChecker.h"
#include "framework/resource/update/ResourcePack.h"

#include <deque>
#include <list>

namespace ZellFramework {

/// Brings the resources that the check found missing (the candidates) into the read-write area: by group, one by one
/// on demand, or out of a pack. A resource is verified and on the disk before it counts as ready or is listed.
class ResourceUpdater final : public Base::Object {
public:
    /// `onAllComplete` is called once, when the last candidate has been stored and no callback is outstanding.
    ResourceUpdater(ResourceContext& context, ResourceEvents& events, const Base::Action& onAllComplete);

    void SetDownloadManager(IDownloadManager& manager);
    /// It reports nothing more, not even in the rest of a call that is under way.
    void Shutdown();

    [[nodiscard]] ReadWriteListWriter& List() { return m_List; }
    [[nodiscard]] int UpdateRetryCount() const { return m_UpdateRetryCount; }
    void SetUpdateRetryCount(int count) { m_UpdateRetryCount = count; }

    [[nodiscard]] IResourceGroup* UpdatingResourceGroup() const { return m_UpdatingResourceGroup; }
    [[nodiscard]] std::string ApplyingResourcePackPath() const { return m_Pack ? m_Pack->Path() : ""; }
    [[nodiscard]] int ApplyWaitingCount() const { return static_cast<int>(m_ApplyWaitingInfo.size()); }
    [[nodiscard]] int UpdateWaitingCount() const { return static_cast<int>(m_UpdateWaitingInfo.size()); }
    [[nodiscard]] int UpdateWaitingWhilePlayingCount() const {
        return static_cast<int>(m_UpdateWaitingInfoWhilePlaying.size());
    }
    [[nodiscard]] int UpdateCandidateCount() const { return static_cast<int>(m_UpdateCandidateInfo.size()); }

    void CheckResourceComplete(const CheckResult& result);
    void UpdateResources(ResourceGroup& group, const UpdateResourcesCompleteCallback& complete);
    void StopUpdateResources();
    void UpdateResource(const ResourceName& name);
    void ApplyResources(const std::string& resourcePackPath, const ApplyResourcesCompleteCallback& complete);

    void Update();

private:
    /// A candidate. It is its download's user data too, and may outlive its place in the containers here.
    struct UpdateInfo {
        ResourceInfo& resource;
        /// The serial id of its download, while there is one.
        std::optional<int> download;
        int retryCount = 0;
    };
    using Candidate = std::shared_ptr<UpdateInfo>;

    void RequireNoPack() const;
    [[nodiscard]] bool IsAnythingWaiting() const;
    /// False if it is downloading already.
    bool DownloadResource(const Candidate& candidate);

    void OnDownloadStart(const DownloadStartEventArgs& e);
    void OnDownloadUpdate(const DownloadUpdateEventArgs& e);
    void OnDownloadSuccess(const DownloadSuccessEventArgs& e);
    void OnDownloadFailure(const DownloadFailureEventArgs& e);
    void StoreDownload(const ResourceInfo& resource, const std::string& path);
    void FailDownload(const Candidate& candidate, const std::string& downloadUri, const std::string& message);
    /// Gives up the resource and, if it is the current group's, the whole group, taking back the room of their files.
    void FailForLackOfSpace(const Candidate& candidate, const std::string& downloadUri, const std::string& message);

    void ApplySome();
    void ApplyResource(const ResourcePack::Entry& entry);

    /// Takes it out of every queue, and returns whether the current group was waiting for it.
    bool StopWaitingFor(const Candidate& candidate);
    void MarkStored(const Candidate& candidate);
    /// Writes the list if it is time to, and reports whatever has come to its end.
    void Settle();
    void ReportCompletions();

    ResourceContext& m_Context;
    ResourceEvents& m_Events;
    Base::Action m_OnAllComplete;
    Base::Ref<IDownloadManager> m_DownloadManager;
    ReadWriteListWriter m_List;
    int m_UpdateRetryCount = 3;
    bool m_CheckResourcesComplete = false;

    std::map<ResourceName, Candidate> m_UpdateCandidateInfo;
    std::set<Candidate> m_UpdateWaitingInfoWhilePlaying;

    IResourceGroup* m_UpdatingResourceGroup = nullptr;
    std::list<Candidate> m_UpdateWaitingInfo;
    UpdateResourcesCompleteCallback m_OnUpdateComplete;

    std::unique_ptr<ResourcePack> m_Pack;
    std::deque<ResourcePack::Entry> m_ApplyWaitingInfo;
    ApplyResourcesCompleteCallback m_OnApplyComplete;

    /// A resource that the current group waits for, or of the pack, failed for good; no other may fail a whole group.
    bool m_FailureFlag = false;
};

} // namespace ZellFramework
