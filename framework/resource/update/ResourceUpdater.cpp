#include "framework/resource/update/ResourceUpdater.h"

#include "base/Error.h"
#include "base/File.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/resource/filesystem/IFileSystem.h"
#include "framework/resource/update/Verification.h"

namespace ZellFramework {
namespace {

namespace File = Base::File;

constexpr VerificationTexts kTexts{
    .compressedLength = "资源包压缩大小错误, 指定大小 '{0}', 下载的大小 '{1}'.",
    .compressedHashCode = "资源包压缩校验码错误, 指定校验码 '{0}', 下载的校验码 '{1}'.",
    .decompression = "无法解压缩资源包 '{0}'.",
    .length = "解压缩后的资源包大小错误, 指定大小 '{0}', 下载解压后大小 '{1}'.",
    .hashCode = "下载的资源包哈希值错误, 指定值 '{0}', 下载值 '{1}'.",
};

int CurrentLengthOf(const DownloadProgressEventArgs& e) {
    Require(e.CurrentLength <= INT32_MAX, "要下载更新的资源包 '{0}' 文件太大了", e.DownloadPath);
    return static_cast<int>(e.CurrentLength);
}

/// Runs `second` even if `first` throws.
void RunBoth(auto first, auto second) {
    try {
        first();
    } catch (...) {
        second();
        throw;
    }
    second();
}

} // namespace

ResourceUpdater::ResourceUpdater(ResourceContext& context, ResourceEvents& events, const Base::Action& onAllComplete)
    : m_Context(context), m_Events(events), m_OnAllComplete(onAllComplete), m_List(context) {}

void ResourceUpdater::SetDownloadManager(IDownloadManager& manager) {
    m_DownloadManager = &manager;
    manager.DownloadStart.Add(this, &ResourceUpdater::OnDownloadStart);
    manager.DownloadUpdate.Add(this, &ResourceUpdater::OnDownloadUpdate);
    manager.DownloadSuccess.Add(this, &ResourceUpdater::OnDownloadSuccess);
    manager.DownloadFailure.Add(this, &ResourceUpdater::OnDownloadFailure);
}

void ResourceUpdater::Shutdown() {
    Expire();
    m_OnAllComplete = nullptr;
    m_OnUpdateComplete = nullptr;
    m_OnApplyComplete = nullptr;
    m_UpdateCandidateInfo.clear();
    m_UpdateWaitingInfo.clear();
    m_UpdateWaitingInfoWhilePlaying.clear();
    m_ApplyWaitingInfo.clear();
}

void ResourceUpdater::CheckResourceComplete(const CheckResult& result) {
    // Nothing may be downloaded over a file that the list on the disk still names.
    if (result.movedCount > 0 || result.removedCount > 0) {
        m_List.Write();
    }
    // They come in name order, so each goes in at the end without a search.
    for (ResourceInfo* resource : result.toUpdate) {
        m_UpdateCandidateInfo.emplace_hint(m_UpdateCandidateInfo.end(), resource->name,
                                           std::make_shared<UpdateInfo>(UpdateInfo{*resource}));
    }
    m_CheckResourcesComplete = true;
}

void ResourceUpdater::UpdateResources(ResourceGroup& group, const UpdateResourcesCompleteCallback& complete) {
    Require(m_DownloadManager, "更新器未设置下载管理器DownloadManager");
    Require(m_CheckResourcesComplete, "资源检查器未完成检查工作");
    RequireNoPack();
    if (m_UpdatingResourceGroup != nullptr) {
        Fail("There is already a resource group '{0}' being updated.", m_UpdatingResourceGroup->Name());
    }
    for (const ResourceName& name : group.ResourceNames()) {
        if (const auto candidate = m_UpdateCandidateInfo.find(name); candidate != m_UpdateCandidateInfo.end()) {
            m_UpdateWaitingInfo.push_back(candidate->second);
        }
    }
    m_UpdatingResourceGroup = &group;
    m_OnUpdateComplete = complete;
    m_FailureFlag = false;
}

void ResourceUpdater::StopUpdateResources() {
    Require(m_DownloadManager, "You must set download manager first.");
    Require(m_CheckResourcesComplete, "You must check resources complete first.");
    RequireNoPack();
    Require(m_UpdatingResourceGroup, "There is no resource group being updated.");
    m_UpdateWaitingInfo.clear();
    m_UpdatingResourceGroup = nullptr;
    m_OnUpdateComplete = nullptr;
}

void ResourceUpdater::UpdateResource(const ResourceName& name) {
    Require(m_DownloadManager, "更新器未设置下载管理器DownloadManager");
    Require(m_CheckResourcesComplete, "资源检查器未检查结束");
    RequireNoPack();
    if (const auto candidate = m_UpdateCandidateInfo.find(name); candidate != m_UpdateCandidateInfo.end()) {
        DownloadResource(candidate->second);
        m_UpdateWaitingInfoWhilePlaying.insert(candidate->second);
    }
}

void ResourceUpdater::ApplyResources(const std::string& resourcePackPath,
                                     const ApplyResourcesCompleteCallback& complete) {
    Require(m_CheckResourcesComplete, "You must check resources complete first.");
    RequireNoPack();
    if (m_UpdatingResourceGroup != nullptr) {
        Fail("资源组 '{0}' 正在更新中", m_UpdatingResourceGroup->Name());
    }
    Require(m_UpdateWaitingInfoWhilePlaying.empty(), "存在运行时可更新的资源包的更新任务");
    try {
        auto pack = std::make_unique<ResourcePack>(resourcePackPath, *m_Context.resourcePackSerializer);
        for (ResourcePack::Entry& entry : pack->Entries()) {
            const auto candidate = m_UpdateCandidateInfo.find(entry.resource.name);
            if (candidate != m_UpdateCandidateInfo.end() &&
                candidate->second->resource.HasSameContents(entry.resource)) {
                m_ApplyWaitingInfo.push_back(std::move(entry));
            }
        }
        m_Pack = std::move(pack);
    } catch (const Base::Error& error) {
        Fail("Apply resources '{0}' with exception '{1}'.", resourcePackPath, error);
    }
    m_OnApplyComplete = complete;
    m_FailureFlag = false;
}

void ResourceUpdater::Update() {
    if (m_Pack) {
        ApplySome();
    } else if (!m_UpdateWaitingInfo.empty()) {
        int free = m_DownloadManager->FreeAgentCount() - m_DownloadManager->WaitingTaskCount();
        for (auto next = m_UpdateWaitingInfo.begin(); free > 0 && next != m_UpdateWaitingInfo.end(); ++next) {
            free -= DownloadResource(*next) ? 1 : 0;
        }
    } else if (m_CheckResourcesComplete) {
        Settle(); // For a group that had nothing to fetch, or one that was stopped.
    }
}

void ResourceUpdater::RequireNoPack() const {
    Require(!m_Pack, "There is already a resource pack '{0}' being applied.", ApplyingResourcePackPath());
}

bool ResourceUpdater::IsAnythingWaiting() const {
    return !m_UpdateWaitingInfo.empty() || !m_UpdateWaitingInfoWhilePlaying.empty() || !m_ApplyWaitingInfo.empty();
}

bool ResourceUpdater::DownloadResource(const Candidate& candidate) {
    if (candidate->download) {
        return false;
    }
    const ResourceInfo& resource = candidate->resource;
    candidate->download =
        m_DownloadManager->AddDownload(m_Context.store.PlainPath(resource),
                                       m_Context.ServerAddress(resource.name.ServerName(resource.hashCode)), candidate);
    return true;
}

void ResourceUpdater::OnDownloadStart(const DownloadStartEventArgs& e) {
    if (const Candidate candidate = e.UserData.Share<UpdateInfo>()) {
        const ResourceInfo& resource = candidate->resource;
        m_Events.ResourceUpdateStart.Raise({resource.name.FullName(), e.DownloadPath, e.DownloadUri, CurrentLengthOf(e),
                                            resource.compressedLength, candidate->retryCount});
    }
}

void ResourceUpdater::OnDownloadUpdate(const DownloadUpdateEventArgs& e) {
    const Candidate candidate = e.UserData.Share<UpdateInfo>();
    if (!candidate) {
        return;
    }
    const ResourceInfo& resource = candidate->resource;
    if (e.CurrentLength <= resource.compressedLength) {
        m_Events.ResourceUpdateChanged.Raise(
            {resource.name.FullName(), e.DownloadPath, e.DownloadUri, CurrentLengthOf(e), resource.compressedLength});
        return;
    }
    m_DownloadManager->RemoveDownload(e.SerialId);
    ZellLog::Guarded([&] { File::Delete(PartialDownloadPath(e.DownloadPath)); });
    FailDownload(candidate, e.DownloadUri,
                 Base::Format("下载中发现：已下载的文件大小大于指定资源包的大小, 指定大小 '{0}', 已下载大小 '{1}'.",
                              resource.compressedLength, e.CurrentLength));
}

void ResourceUpdater::OnDownloadSuccess(const DownloadSuccessEventArgs& e) {
    const Candidate candidate = e.UserData.Share<UpdateInfo>();
    if (!candidate) {
        return;
    }
    const ResourceInfo& resource = candidate->resource;
    try {
        StoreDownload(resource, e.DownloadPath);
    } catch (const Base::DiskFullError& error) {
        FailForLackOfSpace(candidate, e.DownloadUri,
                           Base::Format("更新资源包 '{0}' 失败，错误原因： '{1}'.", e.DownloadPath, error));
        return;
    } catch (const VerificationError& error) {
        FailDownload(candidate, e.DownloadUri, error.what());
        return;
    } catch (const std::exception& error) {
        FailDownload(candidate, e.DownloadUri,
                     Base::Format("更新资源包 '{0}' 失败，错误原因： '{1}'.", e.DownloadPath, error));
        return;
    }
    MarkStored(candidate);
    const ResourceUpdateSuccessEventArgs success{resource.name.FullName(), e.DownloadPath, e.DownloadUri,
                                                 resource.length, resource.compressedLength};
    RunBoth([&] { m_Events.ResourceUpdateSuccess.Raise(success); }, [&] { Settle(); });
}

void ResourceUpdater::OnDownloadFailure(const DownloadFailureEventArgs& e) {
    if (const Candidate candidate = e.UserData.Share<UpdateInfo>(); candidate && e.IsDiskFull) {
        FailForLackOfSpace(candidate, e.DownloadUri, e.ErrorMessage);
    } else if (candidate) {
        FailDownload(candidate, e.DownloadUri, e.ErrorMessage);
    }
}

void ResourceUpdater::StoreDownload(const ResourceInfo& resource, const std::string& path) {
    const Base::Bytes bytes = Unpack(ReadDownload(path, resource.compressedLength, kTexts), resource, kTexts, path);
    if (resource.UseFileSystem()) {
        IFileSystem& fileSystem = m_Context.store.GetFileSystem(resource.fileSystemName, StorageArea::ReadWrite);
        if (!fileSystem.WriteFile(resource.name.FullName(), bytes)) {
            throw VerificationError(Base::Format("下载更新的资源包 '{0}' 无法写入文件系统.", fileSystem.FullPath()));
        }
        File::Delete(path);
    } else if (resource.IsCompressed()) {
        File::Replace(path, bytes);
    } else {
        File::Sync(path);
        File::Sync(File::FolderOf(path));
    }
}

void ResourceUpdater::FailDownload(const Candidate& candidate, const std::string& downloadUri,
                                   const std::string& message) {
    ZellLog::Guarded([&] { File::Delete(m_Context.store.PlainPath(candidate->resource)); });
    const ResourceUpdateFailureEventArgs failure{candidate->resource.name.FullName(), downloadUri,
                                                 candidate->retryCount, m_UpdateRetryCount, message};
    candidate->download.reset();
    if (candidate->retryCount < m_UpdateRetryCount) {
        ++candidate->retryCount;
        if (m_UpdateWaitingInfoWhilePlaying.contains(candidate)) {
            DownloadResource(candidate);
        }
    } else {
        candidate->retryCount = 0;
        ++candidate->resource.abandonedDownloads;
        m_FailureFlag |= StopWaitingFor(candidate);
    }
    RunBoth([&] { m_Events.ResourceUpdateFailure.Raise(failure); }, [&] { Settle(); });
}

void ResourceUpdater::FailForLackOfSpace(const Candidate& candidate, const std::string& downloadUri,
                                         const std::string& message) {
    const std::string path = m_Context.store.PlainPath(candidate->resource);
    ZellLog::Guarded([&] { File::Delete(path); });
    ZellLog::Guarded([&] { File::Delete(PartialDownloadPath(path)); });
    const ResourceUpdateFailureEventArgs failure{
        candidate->resource.name.FullName(), downloadUri, candidate->retryCount, m_UpdateRetryCount, message, true};
    candidate->download.reset();
    candidate->retryCount = 0;
    ++candidate->resource.abandonedDownloads;
    if (StopWaitingFor(candidate)) {
        m_FailureFlag = true;
        // What the group still waits for stops where it is; a partial file stays to be resumed once there is room.
        for (const Candidate& waiting : std::exchange(m_UpdateWaitingInfo, {})) {
            if (const std::optional<int> download = std::exchange(waiting->download, std::nullopt)) {
                m_DownloadManager->RemoveDownload(*download);
            }
        }
    }
    RunBoth([&] { m_Events.ResourceUpdateFailure.Raise(failure); }, [&] { Settle(); });
}

void ResourceUpdater::ApplySome() {
    // Writing the list is the slow step, so it ends the frame's work.
    while (!m_ApplyWaitingInfo.empty() && !m_List.IsDue()) {
        const ResourcePack::Entry entry = std::move(m_ApplyWaitingInfo.front());
        m_ApplyWaitingInfo.pop_front();
        ApplyResource(entry);
    }
    Settle();
}

void ResourceUpdater::ApplyResource(const ResourcePack::Entry& entry) {
    const auto found = m_UpdateCandidateInfo.find(entry.resource.name);
    if (found == m_UpdateCandidateInfo.end()) {
        return;
    }
    const Candidate candidate = found->second;
    const ResourceInfo& resource = candidate->resource;
    const std::string& name = resource.name.FullName();
    const std::string path = m_Context.store.PlainPath(resource);
    try {
        const Base::Bytes bytes = m_Pack->Extract(entry, path);
        // One left running by a stop would land on the applied file.
        if (const std::optional<int> download = std::exchange(candidate->download, std::nullopt)) {
            m_DownloadManager->RemoveDownload(*download);
        }
        if (resource.UseFileSystem()) {
            IFileSystem& fileSystem = m_Context.store.GetFileSystem(resource.fileSystemName, StorageArea::ReadWrite);
            Require(fileSystem.WriteFile(name, bytes), "Unable to write resource '{0}' to file system '{1}'.", path,
                    fileSystem.FullPath());
        } else {
            File::Replace(path, bytes);
        }
        File::Delete(PartialDownloadPath(path));
    } catch (const std::exception& error) {
        m_FailureFlag = true;
        m_Events.ResourceApplyFailure.Raise({name, m_Pack->Path(), error.what()});
        return;
    }
    MarkStored(candidate);
    m_Events.ResourceApplySuccess.Raise({name, path, m_Pack->Path(), resource.length, entry.resource.compressedLength});
}

bool ResourceUpdater::StopWaitingFor(const Candidate& candidate) {
    m_UpdateWaitingInfoWhilePlaying.erase(candidate);
    const auto waiting = std::ranges::find(m_UpdateWaitingInfo, candidate);
    const bool wasWaiting = waiting != m_UpdateWaitingInfo.end();
    if (wasWaiting) {
        m_UpdateWaitingInfo.erase(waiting);
    }
    return wasWaiting;
}

void ResourceUpdater::MarkStored(const Candidate& candidate) {
    StopWaitingFor(candidate);
    m_UpdateCandidateInfo.erase(candidate->resource.name);
    candidate->resource.ready = true;
    m_List.Record(candidate->resource);
}

void ResourceUpdater::Settle() {
    if (m_List.IsDue() || (m_List.IsBehind() && !IsAnythingWaiting())) {
        try {
            m_List.Write();
        } catch (const Base::Error&) {
            // What is stored can be used in this run, but the next will not know of it. Nobody is left waiting.
            m_FailureFlag = true;
            ReportCompletions();
            throw;
        }
    }
    ReportCompletions();
}

void ResourceUpdater::ReportCompletions() {
    // Each callback is taken before it is called, because it may start the next group.
    if (m_Pack && m_ApplyWaitingInfo.empty()) {
        const std::string path = std::exchange(m_Pack, nullptr)->Path();
        std::exchange(m_OnApplyComplete, nullptr)(path, !m_FailureFlag);
    } else if (m_UpdatingResourceGroup != nullptr && m_UpdateWaitingInfo.empty()) {
        IResourceGroup& group = *std::exchange(m_UpdatingResourceGroup, nullptr);
        m_Context.store.RemoveEmptyFolders();
        std::exchange(m_OnUpdateComplete, nullptr)(group, !m_FailureFlag);
    }
    if (m_UpdateCandidateInfo.empty() && m_UpdatingResourceGroup == nullptr && !m_Pack) {
        std::exchange(m_OnAllComplete, nullptr)();
    }
}

} // namespace ZellFramework
