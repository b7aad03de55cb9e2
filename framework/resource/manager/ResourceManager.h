/*
 * Gives the rest of the program one object for everything to do with resources, and works out
 * almost nothing itself. Settings and serializers sit in m_Context, questions about versions and
 * groups go to its catalogue, questions about loading go to m_Loader, and binary resources go to
 * m_Binaries. In the modes with downloads the catalogue is filled while the checker runs, so the
 * settings come first, then the check, then loading. What needs more than a hand-over, such as the
 * steps of an update, is only declared here.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/resource/load/BinaryLoader.h"
#include "framework/resource/load/ResourceLoader.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellFramework {

class ResourceChecker;
class ResourceIniter;
class ResourceUpdater;
class VersionListProcessor;
struct CheckResult;

/// Checks that each call comes in its turn, and hands it to the worker whose job it is. The mode decides which workers
/// there are, and each but the loaders is dropped when its job is done.
class ResourceManager final : public BaseManager, public IResourceManager {
public:
    ResourceManager();
    // Has to be defined where the four worker classes are complete, because the unique_ptr members
    // delete them. Defaulted here in the class, it would not compile.
    ~ResourceManager() override;

    [[nodiscard]] int Priority() const override { return 7; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // The reference is to the store's own string, so a later SetReadOnlyPath changes what the
    // caller sees through it. Copy it to keep the old path.
    [[nodiscard]] const std::string& ReadOnlyPath() const override {
        return m_Context.store.Folder(StorageArea::ReadOnly);
    }
    void SetReadOnlyPath(const std::string& path) override { SetPath(StorageArea::ReadOnly, path); }
    [[nodiscard]] const std::string& ReadWritePath() const override {
        return m_Context.store.Folder(StorageArea::ReadWrite);
    }
    void SetReadWritePath(const std::string& path) override { SetPath(StorageArea::ReadWrite, path); }
    // The type is written with its namespace because inside this class the bare name means this
    // method. The serializer getters below do the same for the same reason.
    [[nodiscard]] ZellFramework::ResourceMode ResourceMode() const override { return m_Context.mode; }
    void SetResourceMode(ZellFramework::ResourceMode mode) override;
    [[nodiscard]] std::string CurrentVariant() const override { return m_Context.currentVariant; }
    // The checker passes the variant to the catalogue as it fills it, so one that is set later has
    // no part in that filling.
    void SetCurrentVariant(const std::string& variant) override;

    void SetObjectPoolManager(IObjectPoolManager* manager) override;
    void SetFileSystemManager(IFileSystemManager* manager) override;
    void SetDownloadManager(IDownloadManager* manager) override;
    void SetDecryptResourceCallback(const DecryptResourceCallback& callback) override;
    void SetResourceHelper(IResourceHelper* helper) override;
    void AddLoadResourceAgentHelper(ILoadResourceAgentHelper* helper) override;

    // The five serializer getters lend a pointer that m_Context goes on owning, so the caller must
    // not delete it.
    [[nodiscard]] ZellFramework::PackageVersionListSerializer* PackageVersionListSerializer() const override {
        return m_Context.packageSerializer.get();
    }
    [[nodiscard]] ZellFramework::UpdatableVersionListSerializer* UpdatableVersionListSerializer() const override {
        return m_Context.updatableSerializer.get();
    }
    [[nodiscard]] ZellFramework::ReadOnlyVersionListSerializer* ReadOnlyVersionListSerializer() const override {
        return m_Context.readOnlySerializer.get();
    }
    [[nodiscard]] ZellFramework::ReadWriteVersionListSerializer* ReadWriteVersionListSerializer() const override {
        return m_Context.readWriteSerializer.get();
    }
    [[nodiscard]] ZellFramework::ResourcePackVersionListSerializer* ResourcePackVersionListSerializer() const override {
        return m_Context.resourcePackSerializer.get();
    }

    [[nodiscard]] std::string ApplicableGameVersion() const override {
        return m_Context.catalogue.ApplicableGameVersion();
    }
    [[nodiscard]] int InternalResourceVersion() const override { return m_Context.catalogue.InternalResourceVersion(); }
    [[nodiscard]] int AssetCount() const override { return m_Context.catalogue.AssetCount(); }
    [[nodiscard]] int ResourceCount() const override { return m_Context.catalogue.ResourceCount(); }
    [[nodiscard]] int ResourceGroupCount() const override { return static_cast<int>(GetAllResourceGroups().size()); }
    [[nodiscard]] bool HasResourceGroup(const std::string& name) const override {
        return GetResourceGroup(name) != nullptr;
    }
    [[nodiscard]] IResourceGroup* GetResourceGroup(const std::string& name) const override {
        return m_Context.catalogue.FindGroup(name);
    }
    [[nodiscard]] std::vector<IResourceGroup*> GetAllResourceGroups() const override {
        return m_Context.catalogue.Groups();
    }
    // The caller owns the collection, whereas the groups from GetResourceGroup and
    // GetAllResourceGroups are bare pointers that it must not delete.
    [[nodiscard]] std::unique_ptr<IResourceGroupCollection>
    GetResourceGroupCollection(const std::vector<std::string>& names) const override {
        return m_Context.catalogue.Collect(names);
    }

    void InitResources(const InitResourcesCompleteCallback& complete) override;
    [[nodiscard]] CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) override;
    [[nodiscard]] CheckVersionListResult CheckVersionList(int latestInternalResourceVersion, int length,
                                                          int hashCode) override;
    void UpdateVersionList(int length, int hashCode, int compressedLength, int compressedHashCode,
                           const UpdateVersionListCallbacks& callbacks) override;
    // The checker takes the newest list from memory if versionData holds one, and from the
    // read-write folder otherwise. It marks what is already usable and collects the rest in a
    // CheckResult, which OnCheckComplete receives together with this callback.
    void CheckResources(bool ignoreOtherVariant, const CheckResourcesCompleteCallback& complete) override;
    void UpdateResources(const std::string& groupName, const UpdateResourcesCompleteCallback& complete) override;
    void StopUpdateResources() override;
    [[nodiscard]] bool VerifyResourcePack(const std::string& resourcePackPath) override;
    void ApplyResources(const std::string& resourcePackPath, const ApplyResourcesCompleteCallback& complete) override;

    [[nodiscard]] std::string UpdatePrefixUri() const override { return m_Context.updatePrefixUri; }
    void SetUpdatePrefixUri(const std::string& uri) override { m_Context.updatePrefixUri = uri; }
    [[nodiscard]] int GenerateReadWriteVersionListLength() const override;
    void SetGenerateReadWriteVersionListLength(int length) override;
    [[nodiscard]] int UpdateRetryCount() const override;
    void SetUpdateRetryCount(int count) override;

    [[nodiscard]] std::string ApplyingResourcePackPath() const override;
    [[nodiscard]] int ApplyWaitingCount() const override;
    [[nodiscard]] IResourceGroup* UpdatingResourceGroup() const override;
    [[nodiscard]] int UpdateWaitingCount() const override;
    [[nodiscard]] int UpdateWaitingWhilePlayingCount() const override;
    [[nodiscard]] int UpdateCandidateCount() const override;

    [[nodiscard]] HasAssetResult HasAsset(const std::string& assetName) const override;
    void UnloadAsset(const Base::UserData& asset) override;
    void LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                   const Base::UserData& userData) override;
    void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                     const Base::UserData& userData) override;

    [[nodiscard]] std::optional<std::string> GetBinaryPath(const std::string& name) const override {
        return m_Binaries.GetBinaryPath(name);
    }
    [[nodiscard]] std::optional<BinaryLocation> GetBinaryLocation(const std::string& name) const override {
        return m_Binaries.GetBinaryLocation(name);
    }
    [[nodiscard]] int GetBinaryLength(const std::string& name) const override {
        return m_Binaries.GetBinaryLength(name);
    }
    [[nodiscard]] std::optional<Base::Bytes> LoadBinarySegmentFromFileSystem(const std::string& name, int offset,
                                                                             int length) override {
        return m_Binaries.LoadSegment(name, offset, length);
    }
    // The size of the buffer takes the place of the length in the overload above, so the caller
    // provides the memory. With offset 128 and a buffer of 64 bytes, the request is for bytes 128
    // to 191.
    int LoadBinarySegmentFromFileSystem(const std::string& name, int offset, std::span<std::uint8_t> buffer) override {
        return m_Binaries.LoadSegment(name, offset, buffer);
    }

    [[nodiscard]] std::vector<TaskInfo> GetAllLoadAssetInfos() const override {
        return m_Loader.Tasks().GetAllTaskInfos();
    }
    [[nodiscard]] int LoadTotalAgentCount() const override { return m_Loader.Tasks().TotalAgentCount(); }
    [[nodiscard]] int LoadFreeAgentCount() const override { return m_Loader.Tasks().FreeAgentCount(); }
    [[nodiscard]] int LoadWorkingAgentCount() const override { return m_Loader.Tasks().WorkingAgentCount(); }
    [[nodiscard]] int LoadWaitingTaskCount() const override { return m_Loader.Tasks().WaitingTaskCount(); }

    // Nothing about the loader's pools is kept here: each getter reads back what the pool holds.
    // Four settings go to the asset pool, and the same four below go to the resource pool, so a
    // capacity of 64 for assets says nothing about resources.
    [[nodiscard]] float AssetAutoReleaseInterval() const override { return m_Loader.AssetPool().AutoReleaseInterval(); }
    void SetAssetAutoReleaseInterval(float seconds) override { m_Loader.AssetPool().SetAutoReleaseInterval(seconds); }
    [[nodiscard]] int AssetCapacity() const override { return m_Loader.AssetPool().Capacity(); }
    void SetAssetCapacity(int capacity) override { m_Loader.AssetPool().SetCapacity(capacity); }
    [[nodiscard]] float AssetExpireTime() const override { return m_Loader.AssetPool().ExpireTime(); }
    void SetAssetExpireTime(float seconds) override { m_Loader.AssetPool().SetExpireTime(seconds); }
    [[nodiscard]] int AssetPriority() const override { return m_Loader.AssetPool().Priority(); }
    void SetAssetPriority(int priority) override { m_Loader.AssetPool().SetPriority(priority); }
    [[nodiscard]] float ResourceAutoReleaseInterval() const override {
        return m_Loader.ResourcePool().AutoReleaseInterval();
    }
    void SetResourceAutoReleaseInterval(float seconds) override {
        m_Loader.ResourcePool().SetAutoReleaseInterval(seconds);
    }
    [[nodiscard]] int ResourceCapacity() const override { return m_Loader.ResourcePool().Capacity(); }
    void SetResourceCapacity(int capacity) override { m_Loader.ResourcePool().SetCapacity(capacity); }
    [[nodiscard]] float ResourceExpireTime() const override { return m_Loader.ResourcePool().ExpireTime(); }
    void SetResourceExpireTime(float seconds) override { m_Loader.ResourcePool().SetExpireTime(seconds); }
    [[nodiscard]] int ResourcePriority() const override { return m_Loader.ResourcePool().Priority(); }
    void SetResourcePriority(int priority) override { m_Loader.ResourcePool().SetPriority(priority); }

private:
    // Private, so a caller with a ResourceManager in hand has to go through the interface. The
    // asset type is a runtime value because a virtual method cannot be a template.
    void RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                      const LoadAssetCallbacks& callbacks, const Base::UserData& userData) override;
    void RequestBinary(const std::string& name, const LoadBinaryCallbacks& callbacks,
                       const Base::UserData& userData) override {
        m_Binaries.LoadBinary(name, callbacks, userData);
    }

    void SetPath(StorageArea area, const std::string& path);
    void RequireSettable(std::string_view setting) const;
    // Two texts because there are two ways to fail: the first default says that no mode has been
    // set, the second that the mode is not an updatable one, as with Package. A caller that wants
    // other words passes its own.
    void RequireUpdatable(std::string_view withoutMode = "未设置资源模式",
                          std::string_view inPackageMode = "当前资源模式不是可更新模式") const;
    void RequireUpdatableFor(std::string_view operation) const;
    // The result is a local variable of the checker and is gone after the call, so what is needed
    // later must be copied. The pointers in toUpdate lead to the resources that the catalogue
    // handed out, not into the result.
    void OnCheckComplete(const CheckResult& result, const CheckResourcesCompleteCallback& complete);
    void OnUpdateAllComplete();

    // Declared first, so it is built before the loaders and workers and destroyed after them. The
    // order matters to whatever keeps a reference to the context, as ReadWriteListWriter does.
    ResourceContext m_Context;
    bool m_RefuseSetFlag = false;
    ResourceLoader m_Loader;
    BinaryLoader m_Binaries;
    // Null when the mode has no use for the worker or its job is over, so each of the four needs a
    // test before use.
    std::unique_ptr<ResourceIniter> m_Initer;
    std::unique_ptr<VersionListProcessor> m_VersionListProcessor;
    std::unique_ptr<ResourceChecker> m_Checker;
    std::unique_ptr<ResourceUpdater> m_Updater;
};

} // namespace ZellFramework
