/*
 * Offers the rest of the program one component for everything about resources: versions and
 * updates, loading, and freeing memory. OnStart decides which manager stands behind it, and most
 * methods then forward to that manager through Manager(). Many settings exist twice, as a field
 * loaded with the component and as a value in the manager; the setters write both, while the
 * getters ask the manager. Freeing is the exception, as its intervals, clock and flags live here
 * and are used by OnFrame.
 */
#pragma once

#include "framework/host/FacadeComp.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

// A declaration is enough for the reference held below; code that calls the helper has to include
// its header, as the .cpp does.
class BaseResourceHelper;

// Fired on the bus as MsgEvent::Resource.
using ZellFramework::ResourceApplyFailureEventArgs;
using ZellFramework::ResourceApplySuccessEventArgs;
using ZellFramework::ResourceUpdateAllCompleteEventArgs;
using ZellFramework::ResourceUpdateChangedEventArgs;
using ZellFramework::ResourceUpdateFailureEventArgs;
using ZellFramework::ResourceUpdateStartEventArgs;
using ZellFramework::ResourceUpdateSuccessEventArgs;

// Where files that the app writes are kept. Unspecified does not survive the start: it becomes
// PersistentData.
enum class ReadWritePathType : std::uint8_t { Unspecified = 0, TemporaryCache = 1, PersistentData = 2 };

/// The app's way to the resource manager, or in editor-resource mode to EditorResourceComp. IResourceManager says what
/// the operations do; all of them need the start hook to have run. A load whose name does not begin "Assets/" is
/// logged and dropped, without a callback.
class ResourceComp final : public BaseComp, public ZellFramework::IResourceAccess, public IUnusedAssetUnloader {
public:
    // In bytes, 1,048,576; used as the default length for the read-write version list setting.
    static constexpr int OneMegaBytes = 1024 * 1024;

    void DeclareFields(Base::Fields& fields) override;

    /// For the command line: every ResourceComp that starts from now on takes this mode in place of its setting.
    static void OverrideResourceMode(std::optional<ZellFramework::ResourceMode> mode);

    /// The manager in use, which also has the version lists' serializers.
    [[nodiscard]] ZellFramework::IResourceManager& Manager() const { return *m_ResourceManager; }

    [[nodiscard]] bool UseTestABPath() const { return m_UseTestPath; }
    // Inside the class this method hides the enum of the same name, so the type has to be written
    // with Runtime:: in front.
    [[nodiscard]] Runtime::ReadWritePathType ReadWritePathType() const { return m_ReadWritePathType; }
    [[nodiscard]] const std::string& ReadOnlyPath() const { return Manager().ReadOnlyPath(); }
    [[nodiscard]] const std::string& ReadWritePath() const { return Manager().ReadWritePath(); }

    // Gives the mode the manager really has, which differs from the setting when an override was
    // in force or in editor-resource mode.
    [[nodiscard]] ZellFramework::ResourceMode ResourceMode() const { return Manager().ResourceMode(); }
    /// Also gives the mode's serializers their readers and writers.
    void SetResourceMode(ZellFramework::ResourceMode mode);
    [[nodiscard]] std::string CurrentVariant() const { return Manager().CurrentVariant(); }
    void SetCurrentVariant(const std::string& variant) { Manager().SetCurrentVariant(variant); }
    void SetDecryptResourceCallback(const ZellFramework::DecryptResourceCallback& callback) {
        Manager().SetDecryptResourceCallback(callback);
    }

    // The catalogue.

    [[nodiscard]] std::string ApplicableGameVersion() const { return Manager().ApplicableGameVersion(); }
    [[nodiscard]] int InternalResourceVersion() const { return Manager().InternalResourceVersion(); }
    [[nodiscard]] int AssetCount() const { return Manager().AssetCount(); }
    [[nodiscard]] int ResourceCount() const { return Manager().ResourceCount(); }
    [[nodiscard]] int ResourceGroupCount() const { return Manager().ResourceGroupCount(); }
    [[nodiscard]] bool HasResourceGroup(const std::string& name) const { return Manager().HasResourceGroup(name); }
    // The group is a plain pointer into what the manager holds, so callers must not delete it.
    [[nodiscard]] ZellFramework::IResourceGroup* GetResourceGroup(const std::string& name = {}) const {
        return Manager().GetResourceGroup(name);
    }
    [[nodiscard]] std::vector<ZellFramework::IResourceGroup*> GetAllResourceGroups() const {
        return Manager().GetAllResourceGroups();
    }
    // Unlike a single group, the collection belongs to the caller and goes away with the returned
    // pointer.
    [[nodiscard]] std::unique_ptr<ZellFramework::IResourceGroupCollection>
    GetResourceGroupCollection(const std::vector<std::string>& names) const {
        return Manager().GetResourceGroupCollection(names);
    }

    // Bringing resources in.

    void InitResources(const ZellFramework::InitResourcesCompleteCallback& complete) {
        Manager().InitResources(complete);
    }
    [[nodiscard]] ZellFramework::CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) {
        return Manager().CheckVersionList(latestInternalResourceVersion);
    }
    [[nodiscard]] ZellFramework::CheckVersionListResult CheckVersionList(int latestInternalResourceVersion, int length,
                                                                         int hashCode) {
        return Manager().CheckVersionList(latestInternalResourceVersion, length, hashCode);
    }
    void UpdateVersionList(int length, int hashCode, int compressedLength, int compressedHashCode,
                           const ZellFramework::UpdateVersionListCallbacks& callbacks) {
        Manager().UpdateVersionList(length, hashCode, compressedLength, compressedHashCode, callbacks);
    }
    // The short form does not ignore other variants.
    void CheckResources(const ZellFramework::CheckResourcesCompleteCallback& complete) {
        CheckResources(false, complete);
    }
    void CheckResources(bool ignoreOtherVariant, const ZellFramework::CheckResourcesCompleteCallback& complete) {
        Manager().CheckResources(ignoreOtherVariant, complete);
    }
    void UpdateResources(const ZellFramework::UpdateResourcesCompleteCallback& complete) {
        UpdateResources("", complete);
    }
    void UpdateResources(const std::string& groupName, const ZellFramework::UpdateResourcesCompleteCallback& complete) {
        Manager().UpdateResources(groupName, complete);
    }
    void StopUpdateResources() { Manager().StopUpdateResources(); }
    [[nodiscard]] bool VerifyResourcePack(const std::string& path) { return Manager().VerifyResourcePack(path); }
    void ApplyResources(const std::string& path, const ZellFramework::ApplyResourcesCompleteCallback& complete) {
        Manager().ApplyResources(path, complete);
    }

    [[nodiscard]] std::string UpdatePrefixUri() const { return Manager().UpdatePrefixUri(); }
    // The assignment inside the call stores the value in the field and passes the same value on,
    // so the two stay equal. The other setters written this way work alike, and all of them need a
    // manager to be there.
    void SetUpdatePrefixUri(const std::string& uri) { Manager().SetUpdatePrefixUri(m_UpdatePrefixUri = uri); }
    [[nodiscard]] int GenerateReadWriteVersionListLength() const {
        return Manager().GenerateReadWriteVersionListLength();
    }
    // A length in bytes, like its default.
    void SetGenerateReadWriteVersionListLength(int length) {
        Manager().SetGenerateReadWriteVersionListLength(m_GenerateReadWriteVersionListLength = length);
    }
    [[nodiscard]] int UpdateRetryCount() const { return Manager().UpdateRetryCount(); }
    void SetUpdateRetryCount(int count) { Manager().SetUpdateRetryCount(m_UpdateRetryCount = count); }

    [[nodiscard]] std::string ApplyingResourcePackPath() const { return Manager().ApplyingResourcePackPath(); }
    [[nodiscard]] int ApplyWaitingCount() const { return Manager().ApplyWaitingCount(); }
    [[nodiscard]] ZellFramework::IResourceGroup* UpdatingResourceGroup() const {
        return Manager().UpdatingResourceGroup();
    }
    [[nodiscard]] int UpdateWaitingCount() const { return Manager().UpdateWaitingCount(); }
    [[nodiscard]] int UpdateWaitingWhilePlayingCount() const { return Manager().UpdateWaitingWhilePlayingCount(); }
    [[nodiscard]] int UpdateCandidateCount() const { return Manager().UpdateCandidateCount(); }

    // Loading. LoadAsset and LoadBinary come from IResourceAccess.

    /// Reads a path, a "file:///" address or a web address, in every mode, and calls back in a later frame.
    void LoadBytes(const std::string& fileUri, const ZellFramework::LoadBytesCallbacks& callbacks,
                   const Base::UserData& userData = {});

    // The names are not checked here or in the other queries, down to GetBinaryLength; they reach
    // the manager as given.
    [[nodiscard]] ZellFramework::HasAssetResult HasAsset(const std::string& assetName) const override;
    void UnloadAsset(const Base::UserData& asset) override;
    [[nodiscard]] std::optional<std::string> GetBinaryPath(const std::string& name) const override;
    [[nodiscard]] std::optional<ZellFramework::BinaryLocation>
    GetBinaryLocation(const std::string& name) const override;
    [[nodiscard]] int GetBinaryLength(const std::string& name) const override;
    // The four loads from the file system return their result directly and take no callbacks. A
    // refused name therefore shows in the result: an empty optional or 0.
    [[nodiscard]] std::optional<Base::Bytes> LoadBinaryFromFileSystem(const std::string& name) override;
    // Fills memory that the caller owns, which spares an allocation for each load. For a refused
    // name the buffer is left untouched.
    int LoadBinaryFromFileSystem(const std::string& name, std::span<std::uint8_t> buffer) override;
    [[nodiscard]] std::optional<Base::Bytes> LoadBinarySegmentFromFileSystem(const std::string& name, int offset,
                                                                             int length) override;
    /// The one load that logs no name outside "Assets/": it only returns 0.
    int LoadBinarySegmentFromFileSystem(const std::string& name, int offset, std::span<std::uint8_t> buffer) override;
    [[nodiscard]] std::vector<ZellFramework::TaskInfo> GetAllLoadAssetInfos() const {
        return Manager().GetAllLoadAssetInfos();
    }
    // The total comes from the manager and can be lower than the configured helper count, because
    // a helper that could not be created is logged and left out.
    [[nodiscard]] int LoadTotalAgentCount() const { return Manager().LoadTotalAgentCount(); }
    [[nodiscard]] int LoadFreeAgentCount() const { return Manager().LoadFreeAgentCount(); }
    [[nodiscard]] int LoadWorkingAgentCount() const { return Manager().LoadWorkingAgentCount(); }
    [[nodiscard]] int LoadWaitingTaskCount() const { return Manager().LoadWaitingTaskCount(); }

    // Freeing what nothing uses. Times are real seconds.

    /// Once the least interval has passed since the last time.
    void UnloadUnusedAssets(bool performGCCollect);
    /// In the next frame.
    void ForceUnloadUnusedAssets(bool performGCCollect) override;
    // Starts again from 0 at each release, whether it was forced, requested or simply due.
    [[nodiscard]] float LastUnloadUnusedAssetsOperationElapseSeconds() const {
        return m_LastUnloadUnusedAssetsOperationElapseSeconds;
    }
    [[nodiscard]] float MinUnloadUnusedAssetsInterval() const { return m_MinUnloadUnusedAssetsInterval; }
    // The interval setters touch only this component, so they work before the start as well.
    // OnFrame reads the fields anew each time, so a change counts from the next frame.
    void SetMinUnloadUnusedAssetsInterval(float seconds) { m_MinUnloadUnusedAssetsInterval = seconds; }
    [[nodiscard]] float MaxUnloadUnusedAssetsInterval() const { return m_MaxUnloadUnusedAssetsInterval; }
    // Also caps the least interval: lowering this to 30 while the least is 60 makes a requested
    // release wait only 30 seconds.
    void SetMaxUnloadUnusedAssetsInterval(float seconds) { m_MaxUnloadUnusedAssetsInterval = seconds; }

    // Asks the manager, not the field. In editor-resource mode the start does not hand the fields
    // over, so the answer need not match the setting.
    [[nodiscard]] float AssetAutoReleaseInterval() const { return Manager().AssetAutoReleaseInterval(); }
    void SetAssetAutoReleaseInterval(float seconds) {
        Manager().SetAssetAutoReleaseInterval(m_AssetAutoReleaseInterval = seconds);
    }
    [[nodiscard]] int AssetCapacity() const { return Manager().AssetCapacity(); }
    void SetAssetCapacity(int capacity) { Manager().SetAssetCapacity(m_AssetCapacity = capacity); }
    [[nodiscard]] float AssetExpireTime() const { return Manager().AssetExpireTime(); }
    void SetAssetExpireTime(float seconds) { Manager().SetAssetExpireTime(m_AssetExpireTime = seconds); }
    [[nodiscard]] int AssetPriority() const { return Manager().AssetPriority(); }
    void SetAssetPriority(int priority) { Manager().SetAssetPriority(m_AssetPriority = priority); }
    [[nodiscard]] float ResourceAutoReleaseInterval() const { return Manager().ResourceAutoReleaseInterval(); }
    void SetResourceAutoReleaseInterval(float seconds) {
        Manager().SetResourceAutoReleaseInterval(m_ResourceAutoReleaseInterval = seconds);
    }
    [[nodiscard]] int ResourceCapacity() const { return Manager().ResourceCapacity(); }
    void SetResourceCapacity(int capacity) { Manager().SetResourceCapacity(m_ResourceCapacity = capacity); }
    [[nodiscard]] float ResourceExpireTime() const { return Manager().ResourceExpireTime(); }
    void SetResourceExpireTime(float seconds) { Manager().SetResourceExpireTime(m_ResourceExpireTime = seconds); }
    [[nodiscard]] int ResourcePriority() const { return Manager().ResourcePriority(); }
    void SetResourcePriority(int priority) { Manager().SetResourcePriority(m_ResourcePriority = priority); }

protected:
    // Until this has chosen a manager, Manager() has nothing to refer to.
    void OnStart() override;
    // Works on this component's own fields alone and never calls the manager.
    void OnFrame() override;

private:
    // Private, because callers come in through the public LoadAsset and LoadBinary of the base
    // class, which lead here. The name check sits at this point so that it covers all of them.
    void RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                      const ZellFramework::LoadAssetCallbacks& callbacks, const Base::UserData& userData) override;
    void RequestBinary(const std::string& name, const ZellFramework::LoadBinaryCallbacks& callbacks,
                       const Base::UserData& userData) override;

    // Runs in every mode, unlike the next two, which are for the packed modes only.
    void SetPaths();
    void ConfigureManager();
    // False only when the resource helper is missing; missing agents do not count as a failure.
    [[nodiscard]] bool CreateHelpers();

    // Used only when no override is in force at the start.
    ZellFramework::ResourceMode m_ResourceMode = ZellFramework::ResourceMode::Package;
    // Changed by the start when it is anything but TemporaryCache.
    Runtime::ReadWritePathType m_ReadWritePathType = Runtime::ReadWritePathType::Unspecified;
    bool m_UseTestPath = false;
    // Seconds that a requested release has to wait since the last one.
    float m_MinUnloadUnusedAssetsInterval = 60;
    // Seconds after which a release happens without a request.
    float m_MaxUnloadUnusedAssetsInterval = 300;
    float m_AssetAutoReleaseInterval = 60;
    int m_AssetCapacity = 64;
    float m_AssetExpireTime = 60;
    int m_AssetPriority = 0;
    float m_ResourceAutoReleaseInterval = 60;
    int m_ResourceCapacity = 16;
    float m_ResourceExpireTime = 60;
    int m_ResourcePriority = 0;
    // This and the next two settings are handed to the manager at the start only if its mode is
    // not Package.
    std::string m_UpdatePrefixUri;
    int m_GenerateReadWriteVersionListLength = OneMegaBytes;
    int m_UpdateRetryCount = 3;
    // May be set in the scene; if empty, the start creates an object and keeps it here.
    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    // Has to name a class that can serve as a BaseResourceHelper. If it cannot be created, the
    // start is broken off.
    std::string m_ResourceHelperTypeName = "ZellStage.Runtime.DefaultResourceHelper";
    std::string m_LoadResourceAgentHelperTypeName = "ZellStage.Runtime.DefaultLoadResourceAgentHelper";
    // Read once at the start, so a later change adds or removes no agents.
    int m_LoadResourceAgentHelperCount = 3;

    Base::Ref<ZellFramework::IResourceManager> m_ResourceManager;
    /// None in editor-resource mode.
    Base::Ref<BaseResourceHelper> m_ResourceHelper;
    // Real seconds, so slowing or pausing the game's own time does not hold releases back.
    float m_LastUnloadUnusedAssetsOperationElapseSeconds = 0;
    // Set by a forced request and cleared by the next OnFrame, which then releases at once.
    bool m_ForceUnloadUnusedAssets = false;
    // Stays set over as many frames as it takes until the shorter interval has passed.
    bool m_PreorderUnloadUnusedAssets = false;
    // Outlives the request that set it: it waits for the next release, whichever kind that is, and
    // is cleared there.
    bool m_PerformGCCollect = false;
};

} // namespace ZellStage::Runtime
