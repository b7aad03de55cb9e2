/*
 * Gives a loading-only manager a throwing body for each member it does not support, so that a
 * derived class writes only what it can do. Every override here ends in one private function,
 * which throws an error carrying a member name. No override touches its arguments otherwise, apart
 * from the group name that goes into one message, and none keeps state. The class stays abstract:
 * asset and binary requests, unloading, scenes, the two paths, and reading the mode and variant
 * are left to the derived class.
 */
#pragma once

#include "base/Error.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellFramework {

/// What a manager throws for a member that it does not have. The text is the member's name.
class NotSupportedError : public Base::Error {
public:
    using Base::Error::Error;
};

/// Refuses all that has to do with lists, updates, groups, agents, pools and containers, for a manager that only loads.
class LoadOnlyResourceManager : public IResourceManager {
public:
    // The text names GetBinaryPath, not this member, so a search for the thrown text leads to the
    // wrong function. GetBinaryPath itself is not refused here and remains for the derived class.
    std::optional<BinaryLocation> GetBinaryLocation(const std::string&) const override { Refuse("GetBinaryPath"); }
    // The inherited whole-file forms would forward to the segment forms, and the error would then
    // name the segment member. Overriding them keeps the name that the caller used.
    std::optional<Base::Bytes> LoadBinaryFromFileSystem(const std::string&) override { Refuse(__func__); }
    int LoadBinaryFromFileSystem(const std::string&, std::span<std::uint8_t>) override { Refuse(__func__); }
    std::optional<Base::Bytes> LoadBinarySegmentFromFileSystem(const std::string&, int, int) override {
        Refuse(__func__);
    }
    int LoadBinarySegmentFromFileSystem(const std::string&, int, std::span<std::uint8_t>) override { Refuse(__func__); }
    // `__func__` is the bare function name, so this setter reports "SetResourceMode", with its
    // prefix. Overloads give the same text and cannot be told apart by it.
    void SetResourceMode(ZellFramework::ResourceMode) override { Refuse(__func__); }
    void SetCurrentVariant(const std::string&) override { Refuse(__func__); }
    void SetObjectPoolManager(IObjectPoolManager*) override { Refuse(__func__); }
    void SetFileSystemManager(IFileSystemManager*) override { Refuse(__func__); }
    void SetDownloadManager(IDownloadManager*) override { Refuse(__func__); }
    void SetDecryptResourceCallback(const DecryptResourceCallback&) override { Refuse(__func__); }
    void SetResourceHelper(IResourceHelper*) override { Refuse(__func__); }
    void AddLoadResourceAgentHelper(ILoadResourceAgentHelper*) override { Refuse(__func__); }
    // The return type is qualified because the member has the same name as the class. These
    // getters throw where the interface would allow null, so a null test at the caller is not
    // enough.
    ZellFramework::PackageVersionListSerializer* PackageVersionListSerializer() const override { Refuse(__func__); }
    ZellFramework::UpdatableVersionListSerializer* UpdatableVersionListSerializer() const override { Refuse(__func__); }
    ZellFramework::ReadOnlyVersionListSerializer* ReadOnlyVersionListSerializer() const override { Refuse(__func__); }
    ZellFramework::ReadWriteVersionListSerializer* ReadWriteVersionListSerializer() const override { Refuse(__func__); }
    ZellFramework::ResourcePackVersionListSerializer* ResourcePackVersionListSerializer() const override {
        Refuse(__func__);
    }
    std::string ApplicableGameVersion() const override { Refuse(__func__); }
    int InternalResourceVersion() const override { Refuse(__func__); }
    // Throws even before any list is read, when the interface promises an empty catalogue, so
    // these counts cannot serve as a probe.
    int AssetCount() const override { Refuse(__func__); }
    int ResourceCount() const override { Refuse(__func__); }
    int ResourceGroupCount() const override { Refuse(__func__); }
    bool HasResourceGroup(const std::string&) const override { Refuse(__func__); }
    // A named group is added to the text: asking for "Music" throws "GetResourceGroup:Music", and
    // the empty name, the default group, throws plain "GetResourceGroup". There is no null for an
    // unknown name here.
    IResourceGroup* GetResourceGroup(const std::string& name) const override {
        Refuse(name.empty() ? "GetResourceGroup" : "GetResourceGroup:" + name);
    }
    std::vector<IResourceGroup*> GetAllResourceGroups() const override { Refuse(__func__); }
    std::unique_ptr<IResourceGroupCollection>
    GetResourceGroupCollection(const std::vector<std::string>&) const override {
        Refuse(__func__);
    }
    // The callback is neither kept nor called. A start-up sequence that waits for its completion
    // must not go through this manager.
    void InitResources(const InitResourcesCompleteCallback&) override { Refuse(__func__); }
    CheckVersionListResult CheckVersionList(int) override { Refuse(__func__); }
    CheckVersionListResult CheckVersionList(int, int, int) override { Refuse(__func__); }
    void UpdateVersionList(int, int, int, int, const UpdateVersionListCallbacks&) override { Refuse(__func__); }
    void CheckResources(bool, const CheckResourcesCompleteCallback&) override { Refuse(__func__); }
    void UpdateResources(const std::string&, const UpdateResourcesCompleteCallback&) override { Refuse(__func__); }
    void StopUpdateResources() override { Refuse(__func__); }
    bool VerifyResourcePack(const std::string&) override { Refuse(__func__); }
    void ApplyResources(const std::string&, const ApplyResourcesCompleteCallback&) override { Refuse(__func__); }
    std::string UpdatePrefixUri() const override { Refuse(__func__); }
    // From here on, a setter paired with a refused getter reports the getter's name, so reading
    // and writing "UpdatePrefixUri" give the same text. `__func__` would add "Set" and break that
    // match.
    void SetUpdatePrefixUri(const std::string&) override { Refuse("UpdatePrefixUri"); }
    int GenerateReadWriteVersionListLength() const override { Refuse(__func__); }
    void SetGenerateReadWriteVersionListLength(int) override { Refuse("GenerateReadWriteVersionListLength"); }
    int UpdateRetryCount() const override { Refuse(__func__); }
    void SetUpdateRetryCount(int) override { Refuse("UpdateRetryCount"); }
    std::string ApplyingResourcePackPath() const override { Refuse(__func__); }
    int ApplyWaitingCount() const override { Refuse(__func__); }
    IResourceGroup* UpdatingResourceGroup() const override { Refuse(__func__); }
    int UpdateWaitingCount() const override { Refuse(__func__); }
    int UpdateWaitingWhilePlayingCount() const override { Refuse(__func__); }
    int UpdateCandidateCount() const override { Refuse(__func__); }
    // Code that displays load statistics gets an exception here, not zeros or an empty list.
    std::vector<TaskInfo> GetAllLoadAssetInfos() const override { Refuse(__func__); }
    int LoadTotalAgentCount() const override { Refuse(__func__); }
    int LoadFreeAgentCount() const override { Refuse(__func__); }
    int LoadWorkingAgentCount() const override { Refuse(__func__); }
    int LoadWaitingTaskCount() const override { Refuse(__func__); }
    float AssetAutoReleaseInterval() const override { Refuse(__func__); }
    void SetAssetAutoReleaseInterval(float) override { Refuse("AssetAutoReleaseInterval"); }
    int AssetCapacity() const override { Refuse(__func__); }
    void SetAssetCapacity(int) override { Refuse("AssetCapacity"); }
    float AssetExpireTime() const override { Refuse(__func__); }
    void SetAssetExpireTime(float) override { Refuse("AssetExpireTime"); }
    int AssetPriority() const override { Refuse(__func__); }
    void SetAssetPriority(int) override { Refuse("AssetPriority"); }
    float ResourceAutoReleaseInterval() const override { Refuse(__func__); }
    void SetResourceAutoReleaseInterval(float) override { Refuse("ResourceAutoReleaseInterval"); }
    int ResourceCapacity() const override { Refuse(__func__); }
    void SetResourceCapacity(int) override { Refuse("ResourceCapacity"); }
    float ResourceExpireTime() const override { Refuse(__func__); }
    void SetResourceExpireTime(float) override { Refuse("ResourceExpireTime"); }
    int ResourcePriority() const override { Refuse(__func__); }
    void SetResourcePriority(int) override { Refuse("ResourcePriority"); }

private:
    // Being [[noreturn]] is what lets the overrides above have a return type and no return
    // statement. Being static, it serves const and non-const members alike. It is private, so a
    // derived class that refuses something more throws NotSupportedError itself.
    [[noreturn]] static void Refuse(const std::string& member) { throw NotSupportedError(member); }
};

} // namespace ZellFramework
