#pragma once

#include "base/Signal.h"
#include "framework/core/task/BaseTask.h"
#include "framework/resource/manager/IResourceAccess.h"
#include "framework/resource/manager/IResourceGroup.h"
#include "framework/resource/manager/ResourceEventArgs.h"

#include <memory>

namespace ZellFramework {

class IDownloadManager;
class IFileSystemManager;
class ILoadResourceAgentHelper;
class IObjectPoolManager;
class IResourceHelper;
class PackageVersionListSerializer;
class ReadOnlyVersionListSerializer;
class ReadWriteVersionListSerializer;
class ResourcePackVersionListSerializer;
class UpdatableVersionListSerializer;

/// What happens to single resources during an update.
struct ResourceEvents {
    Base::Signal<const ResourceApplySuccessEventArgs&> ResourceApplySuccess;
    Base::Signal<const ResourceApplyFailureEventArgs&> ResourceApplyFailure;
    Base::Signal<const ResourceUpdateStartEventArgs&> ResourceUpdateStart;
    Base::Signal<const ResourceUpdateChangedEventArgs&> ResourceUpdateChanged;
    Base::Signal<const ResourceUpdateSuccessEventArgs&> ResourceUpdateSuccess;
    Base::Signal<const ResourceUpdateFailureEventArgs&> ResourceUpdateFailure;
    Base::Signal<const ResourceUpdateAllCompleteEventArgs&> ResourceUpdateAllComplete;
};

/// Knows the resources of a release, keeps them up to date and loads from them. docs/resources.md tells the story.
///
/// After the set-up calls, package mode runs InitResources once. The updatable modes run CheckVersionList,
/// UpdateVersionList if need be, CheckResources once, and then any number of UpdateResources. A call out of turn
/// throws. Main thread only.
class IResourceManager : public IResourceAccess, public ResourceEvents {
public:
    // Set-up. The paths, the helper and the decrypt callback come before the first load agent, and nothing changes
    // once InitResources or CheckResources has begun.

    [[nodiscard]] virtual const std::string& ReadOnlyPath() const = 0;
    virtual void SetReadOnlyPath(const std::string& path) = 0;
    [[nodiscard]] virtual const std::string& ReadWritePath() const = 0;
    virtual void SetReadWritePath(const std::string& path) = 0;
    [[nodiscard]] virtual ZellFramework::ResourceMode ResourceMode() const = 0;
    virtual void SetResourceMode(ZellFramework::ResourceMode mode) = 0;
    /// Empty for none.
    [[nodiscard]] virtual std::string CurrentVariant() const = 0;
    virtual void SetCurrentVariant(const std::string& variant) = 0;

    virtual void SetObjectPoolManager(IObjectPoolManager* manager) = 0;
    virtual void SetFileSystemManager(IFileSystemManager* manager) = 0;
    /// After the mode.
    virtual void SetDownloadManager(IDownloadManager* manager) = 0;
    virtual void SetDecryptResourceCallback(const DecryptResourceCallback& callback) = 0;
    virtual void SetResourceHelper(IResourceHelper* helper) = 0;
    virtual void AddLoadResourceAgentHelper(ILoadResourceAgentHelper* helper) = 0;

    /// Null when the mode has no use for it.
    [[nodiscard]] virtual ZellFramework::PackageVersionListSerializer* PackageVersionListSerializer() const = 0;
    [[nodiscard]] virtual ZellFramework::UpdatableVersionListSerializer* UpdatableVersionListSerializer() const = 0;
    [[nodiscard]] virtual ZellFramework::ReadOnlyVersionListSerializer* ReadOnlyVersionListSerializer() const = 0;
    [[nodiscard]] virtual ZellFramework::ReadWriteVersionListSerializer* ReadWriteVersionListSerializer() const = 0;
    [[nodiscard]] virtual ZellFramework::ResourcePackVersionListSerializer*
    ResourcePackVersionListSerializer() const = 0;

    // The catalogue, which is empty until a list has been read.

    [[nodiscard]] virtual std::string ApplicableGameVersion() const = 0;
    [[nodiscard]] virtual int InternalResourceVersion() const = 0;
    [[nodiscard]] virtual int AssetCount() const = 0;
    [[nodiscard]] virtual int ResourceCount() const = 0;
    [[nodiscard]] virtual int ResourceGroupCount() const = 0;
    [[nodiscard]] virtual bool HasResourceGroup(const std::string& name) const = 0;
    /// Null for an unknown name. The empty name is the default group.
    [[nodiscard]] virtual IResourceGroup* GetResourceGroup(const std::string& name) const = 0;
    [[nodiscard]] virtual std::vector<IResourceGroup*> GetAllResourceGroups() const = 0;
    [[nodiscard]] virtual std::unique_ptr<IResourceGroupCollection>
    GetResourceGroupCollection(const std::vector<std::string>& names) const = 0;

    // Bringing resources in.

    virtual void InitResources(const InitResourcesCompleteCallback& complete) = 0;

    /// Any other version than the stored one needs an update, a lower one too.
    [[nodiscard]] virtual CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) = 0;
    /// The same, and an update too when the stored list is not of that length and plain checksum, as after damage on
    /// the disk.
    [[nodiscard]] virtual CheckVersionListResult CheckVersionList(int latestInternalResourceVersion, int length,
                                                                  int hashCode) = 0;
    virtual void UpdateVersionList(int length, int hashCode, int compressedLength, int compressedHashCode,
                                   const UpdateVersionListCallbacks& callbacks) = 0;
    /// Resources of other variants are always removed, so `ignoreOtherVariant` changes nothing.
    virtual void CheckResources(bool ignoreOtherVariant, const CheckResourcesCompleteCallback& complete) = 0;

    /// One group at a time. `complete` is called once, in a later frame, and may start the next group. Throws once
    /// nothing at all is left to update.
    virtual void UpdateResources(const std::string& groupName, const UpdateResourcesCompleteCallback& complete) = 0;
    /// Drops the group that is being updated and its callback. Downloads under way go on, and are stored. Throws when
    /// no group is being updated, as once its callback has come or nothing is left to update.
    virtual void StopUpdateResources() = 0;

    [[nodiscard]] virtual bool VerifyResourcePack(const std::string& resourcePackPath) = 0;
    virtual void ApplyResources(const std::string& resourcePackPath,
                                const ApplyResourcesCompleteCallback& complete) = 0;

    /// What every download's address begins with.
    [[nodiscard]] virtual std::string UpdatePrefixUri() const = 0;
    virtual void SetUpdatePrefixUri(const std::string& uri) = 0;
    /// The read-write list is rewritten whenever this many compressed bytes have been stored.
    [[nodiscard]] virtual int GenerateReadWriteVersionListLength() const = 0;
    virtual void SetGenerateReadWriteVersionListLength(int length) = 0;
    [[nodiscard]] virtual int UpdateRetryCount() const = 0;
    virtual void SetUpdateRetryCount(int count) = 0;

    [[nodiscard]] virtual std::string ApplyingResourcePackPath() const = 0;
    [[nodiscard]] virtual int ApplyWaitingCount() const = 0;
    [[nodiscard]] virtual IResourceGroup* UpdatingResourceGroup() const = 0;
    [[nodiscard]] virtual int UpdateWaitingCount() const = 0;
    [[nodiscard]] virtual int UpdateWaitingWhilePlayingCount() const = 0;
    [[nodiscard]] virtual int UpdateCandidateCount() const = 0;

    // Loading; see IResourceAccess too.

    /// Additively.
    virtual void LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                           const Base::UserData& userData) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                             const Base::UserData& userData) = 0;

    [[nodiscard]] virtual std::vector<TaskInfo> GetAllLoadAssetInfos() const = 0;
    [[nodiscard]] virtual int LoadTotalAgentCount() const = 0;
    [[nodiscard]] virtual int LoadFreeAgentCount() const = 0;
    [[nodiscard]] virtual int LoadWorkingAgentCount() const = 0;
    [[nodiscard]] virtual int LoadWaitingTaskCount() const = 0;

    // The settings of the two pools, as BaseObjectPool describes them.

    [[nodiscard]] virtual float AssetAutoReleaseInterval() const = 0;
    virtual void SetAssetAutoReleaseInterval(float seconds) = 0;
    [[nodiscard]] virtual int AssetCapacity() const = 0;
    virtual void SetAssetCapacity(int capacity) = 0;
    [[nodiscard]] virtual float AssetExpireTime() const = 0;
    virtual void SetAssetExpireTime(float seconds) = 0;
    [[nodiscard]] virtual int AssetPriority() const = 0;
    virtual void SetAssetPriority(int priority) = 0;
    [[nodiscard]] virtual float ResourceAutoReleaseInterval() const = 0;
    virtual void SetResourceAutoReleaseInterval(float seconds) = 0;
    [[nodiscard]] virtual int ResourceCapacity() const = 0;
    virtual void SetResourceCapacity(int capacity) = 0;
    [[nodiscard]] virtual float ResourceExpireTime() const = 0;
    virtual void SetResourceExpireTime(float seconds) = 0;
    [[nodiscard]] virtual int ResourcePriority() const = 0;
    virtual void SetResourcePriority(int priority) = 0;
};

} // namespace ZellFramework
