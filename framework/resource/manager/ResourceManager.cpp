/*
 * Fronts the resource system: it checks arguments and the current stage, then hands the call to
 * the worker for it, and the workers share one context. SetResourceMode makes the workers, and
 * paths, mode and variant stay open until InitResources or CheckResources starts. Package mode
 * then needs only InitResources. The updatable modes go from CheckVersionList, with
 * UpdateVersionList if needed, to CheckResources and then UpdateResources or ApplyResources. A
 * worker is dropped when its stage ends, and its null pointer is what makes a later call to it
 * throw.
 */
#include "framework/resource/manager/ResourceManager.h"

#include "base/File.h"
#include "base/ReleaseLater.h"
#include "framework/resource/manager/ResourceIniter.h"
#include "framework/resource/update/ResourceUpdater.h"
#include "framework/resource/update/VersionListProcessor.h"

namespace ZellFramework {
namespace {

using Mode = ResourceMode;

/// A worker is usually dropped inside its own call.
template <class Worker>
void Drop(std::unique_ptr<Worker>& worker) {
    // Null for a worker that was not made or is already gone. Shutdown stops its work now, while
    // ReleaseLater puts off the deletion, as the worker's own code may still be on the call stack.
    if (worker) {
        worker->Shutdown();
        Base::ReleaseLater(std::move(worker));
    }
}

template <class T>
void Make(std::unique_ptr<T>& pointer) {
    pointer = std::make_unique<T>();
}

void RequirePackFile(const std::string& path) {
    Require(!path.empty(), "Resource pack path is invalid.");
    Require(Base::File::Exists(path), "Resource pack '{0}' is not exist.", path);
}

} // namespace

// The loader asks for a resource to be updated through this function. It looks the updater up at
// call time, because SetResourceMode makes the updater later and it goes once nothing is left to
// update.
ResourceManager::ResourceManager()
    : m_Loader(m_Context,
               [this](const ResourceName& name) {
                   Require(m_Updater, "资源更新器ResourceUpdater为null");
                   m_Updater->UpdateResource(name);
               }),
      m_Binaries(m_Context) {}

// Defined here, where the workers' headers are included, since a unique_ptr needs the full type to
// delete its object.
ResourceManager::~ResourceManager() = default;

void ResourceManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Absent in package mode, before a mode is set, and once no resource is left to update.
    if (m_Updater) {
        m_Updater->Update();
    }
    m_Loader.Update(elapseSeconds, realElapseSeconds);
}

// The assets are forgotten last, after the workers and the loader have been shut down; lookups by
// asset name then find nothing.
void ResourceManager::Shutdown() {
    Drop(m_Initer);
    Drop(m_VersionListProcessor);
    Drop(m_Checker);
    Drop(m_Updater);
    m_Binaries.Shutdown();
    m_Loader.Shutdown();
    m_Context.catalogue.ForgetAssets();
}

void ResourceManager::SetPath(StorageArea area, const std::string& path) {
    const char* const setting = area == StorageArea::ReadOnly ? "资源只读区路径" : "资源读写区路径";
    Require(!path.empty(), "设置{0}的参数为空", setting);
    RequireSettable(setting);
    // Paths, helper and decryption must be set before the first load agent is added, as their
    // setters refuse once one exists.
    Require(LoadTotalAgentCount() == 0, "新增加载资源代理必须晚于设置{0}", setting);
    m_Context.store.SetFolder(area, path);
}

void ResourceManager::SetResourceMode(Mode mode) {
    // The range check relies on the order of the enum's values.
    Require(mode >= Mode::Package && mode <= Mode::UpdatableWhilePlaying, "资源模式未指定");
    RequireSettable("资源模式");
    // Setting the same mode again does nothing, which keeps the workers that exist; a different
    // mode throws.
    if (m_Context.mode != Mode::Unspecified) {
        Require(m_Context.mode == mode, "当前无法修改 ‘资源模式’ 参数");
        return;
    }
    m_Context.mode = mode;
    if (mode == Mode::Package) {
        Make(m_Context.packageSerializer);
        m_Initer = std::make_unique<ResourceIniter>(m_Context);
        return;
    }
    // Every mode but package mode gets these workers, and the package serializer stays null.
    Make(m_Context.updatableSerializer);
    Make(m_Context.readOnlySerializer);
    Make(m_Context.readWriteSerializer);
    Make(m_Context.resourcePackSerializer);
    m_VersionListProcessor = std::make_unique<VersionListProcessor>(m_Context);
    m_Checker = std::make_unique<ResourceChecker>(m_Context);
    m_Updater =
        std::make_unique<ResourceUpdater>(m_Context, *this, Base::Action(this, &ResourceManager::OnUpdateAllComplete));
}

void ResourceManager::SetCurrentVariant(const std::string& variant) {
    RequireSettable("当前变体");
    m_Context.currentVariant = variant;
}

void ResourceManager::SetObjectPoolManager(IObjectPoolManager* manager) {
    Require(manager, "要设置的对象池管理器参数为null");
    m_Loader.SetObjectPoolManager(*manager);
}

void ResourceManager::SetFileSystemManager(IFileSystemManager* manager) {
    Require(manager, "要设置的文件系统管理器参数为null");
    m_Context.store.SetFileSystemManager(manager);
}

void ResourceManager::SetDownloadManager(IDownloadManager* manager) {
    Require(manager, "要设置的下载管理器参数为null");
    // The manager is handed on and not kept here, so the call has an effect only after
    // SetResourceMode has made the workers.
    if (m_VersionListProcessor) {
        m_VersionListProcessor->SetDownloadManager(*manager);
    }
    if (m_Updater) {
        m_Updater->SetDownloadManager(*manager);
    }
}

void ResourceManager::SetDecryptResourceCallback(const DecryptResourceCallback& callback) {
    Require(LoadTotalAgentCount() == 0, "设置解密资源回调函数后才能添加加载资源代理辅助器LoadResourceAgentHelper");
    m_Context.decrypt = callback;
}

void ResourceManager::SetResourceHelper(IResourceHelper* helper) {
    Require(helper, "要设置资源辅助器的参数为null");
    Require(LoadTotalAgentCount() == 0, "设置资源辅助器后才能添加加载资源代理辅助器LoadResourceAgentHelper");
    m_Context.helper = helper;
}

void ResourceManager::AddLoadResourceAgentHelper(ILoadResourceAgentHelper* helper) {
    Require(m_Context.helper, "资源代理ResourceHelper未设置");
    Require(!ReadOnlyPath().empty(), "只读区路径ReadOnlyPath未设置");
    // Required in package mode too.
    Require(!ReadWritePath().empty(), "读写区路径ReadWritePath未设置");
    m_Loader.AddLoadResourceAgentHelper(helper);
}

void ResourceManager::InitResources(const InitResourcesCompleteCallback& complete) {
    Require(complete, "使用单机模式并初始化资源完成时的回调函数为null");
    Require(m_Context.mode != Mode::Unspecified, "你未设置资源模式（单机、下载可更新）");
    Require(m_Context.mode == Mode::Package, "此方法无法在非单机模式使用");
    Require(m_Initer, "初始化器为null");
    // From here on RequireSettable refuses, so paths, mode and variant cannot change under the
    // load.
    m_RefuseSetFlag = true;
    m_Initer->InitResources([this, complete] {
        // Dropped before the app's callback runs; a second InitResources throws from then on.
        Drop(m_Initer);
        complete();
    });
}

CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion) {
    RequireUpdatable("未设置资源模式", "该方法仅适用于可更新模式");
    Require(m_VersionListProcessor, "版本资源处理器为null");
    return m_VersionListProcessor->CheckVersionList(latestInternalResourceVersion);
}

CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion, int length, int hashCode) {
    const CheckVersionListResult result = CheckVersionList(latestInternalResourceVersion);
    // The stored file is looked at only when the version check says Updated. If the file does not
    // match the given length and hash, the list must be fetched again after all; any other result
    // passes through.
    return result == CheckVersionListResult::Updated && !m_VersionListProcessor->IsStoredListWhole(length, hashCode)
               ? CheckVersionListResult::NeedUpdate
               : result;
}

void ResourceManager::UpdateVersionList(int length, int hashCode, int compressedLength, int compressedHashCode,
                                        const UpdateVersionListCallbacks& callbacks) {
    Require(callbacks, "参数为null：updateVersionListCallbacks版本资源列表更新回调函数集");
    RequireUpdatable();
    Require(m_VersionListProcessor, "版本资源列表处理器为null");
    m_VersionListProcessor->UpdateVersionList({length, hashCode, compressedLength, compressedHashCode}, callbacks);
}

void ResourceManager::CheckResources(bool /*ignoreOtherVariant*/, const CheckResourcesCompleteCallback& complete) {
    Require(complete, "参数为null：checkResourcesCompleteCallback检查资源完成时的回调函数");
    RequireUpdatable();
    Require(m_Checker, "资源检查器为null");
    m_RefuseSetFlag = true;
    m_Checker->CheckResources([this, complete](const CheckResult& result) { OnCheckComplete(result, complete); });
}

// Ends the checking stage: after this, CheckVersionList, UpdateVersionList and CheckResources
// throw. The app's callback comes last, so it may start UpdateResources right away if there is
// something to update.
void ResourceManager::OnCheckComplete(const CheckResult& result, const CheckResourcesCompleteCallback& complete) {
    Drop(m_VersionListProcessor);
    Drop(m_Checker);
    m_Context.updatableSerializer.reset();
    // The updater must take in the result before the test below may drop it.
    m_Updater->CheckResourceComplete(result);
    // With nothing to update, UpdateResources and ApplyResources throw from now on, and the counts
    // read from the updater are 0.
    if (result.toUpdate.empty()) {
        Drop(m_Updater);
    }

    // 64 bits wide, because 32-bit lengths can pass 2,147,483,647 together: three resources of
    // 1,000,000,000 bytes make 3,000,000,000.
    std::int64_t length = 0;
    std::int64_t compressedLength = 0;
    for (const ResourceInfo* resource : result.toUpdate) {
        length += resource->length;
        compressedLength += resource->compressedLength;
    }
    complete(result.movedCount, result.removedCount, static_cast<int>(result.toUpdate.size()), length,
             compressedLength);
}

void ResourceManager::UpdateResources(const std::string& groupName, const UpdateResourcesCompleteCallback& complete) {
    Require(complete, "参数为null：updateResourcesCompleteCallback使用可更新模式并更新指定资源组完成时的回调函数");
    RequireUpdatable();
    Require(m_Updater, "资源更新器ResourceUpdater为null");
    // The empty name finds the group of all resources, which the catalogue adds itself.
    ResourceGroup* group = m_Context.catalogue.FindGroup(groupName);
    Require(group, "无法找到资源组 '{0}'.", groupName);
    m_Updater->UpdateResources(*group, complete);
}

void ResourceManager::StopUpdateResources() {
    RequireUpdatableFor("StopUpdateResources");
    Require(m_Updater, "You can not use StopUpdateResources at this time.");
    m_Updater->StopUpdateResources();
}

void ResourceManager::OnUpdateAllComplete() {
    // The updater was given this method to call, so it may be dropped inside its own call. It goes
    // before the event is raised, so handlers already read waiting counts of 0.
    Drop(m_Updater);
    m_Context.store.RemoveEmptyFolders();
    ResourceUpdateAllComplete.Raise({});
}

bool ResourceManager::VerifyResourcePack(const std::string& resourcePackPath) {
    RequirePackFile(resourcePackPath);
    RequireUpdatableFor("VerifyResourcePack");
    // A missing file or a wrong mode has thrown above; only a Base::Error while the pack is opened
    // or checked turns into false.
    try {
        return ResourcePack(resourcePackPath, *m_Context.resourcePackSerializer).IsIntact();
    } catch (const Base::Error&) {
        return false;
    }
}

void ResourceManager::ApplyResources(const std::string& resourcePackPath,
                                     const ApplyResourcesCompleteCallback& complete) {
    RequirePackFile(resourcePackPath);
    Require(complete, "Apply resources complete callback is invalid.");
    RequireUpdatableFor("ApplyResources");
    Require(m_Updater, "You can not use ApplyResources at this time.");
    m_Updater->ApplyResources(resourcePackPath, complete);
}

// Without an updater, this getter and those below answer 0, an empty text or null, while the
// setters throw.
int ResourceManager::GenerateReadWriteVersionListLength() const {
    return m_Updater ? m_Updater->List().Threshold() : 0;
}

void ResourceManager::SetGenerateReadWriteVersionListLength(int length) {
    Require(m_Updater, "资源更新器为null，无法设置参数");
    m_Updater->List().SetThreshold(length);
}

void ResourceManager::SetUpdateRetryCount(int count) {
    Require(m_Updater, "资源更新器为null，无法设置参数");
    m_Updater->SetUpdateRetryCount(count);
}

std::string ResourceManager::ApplyingResourcePackPath() const {
    return m_Updater ? m_Updater->ApplyingResourcePackPath() : "";
}

IResourceGroup* ResourceManager::UpdatingResourceGroup() const {
    return m_Updater ? m_Updater->UpdatingResourceGroup() : nullptr;
}

int ResourceManager::UpdateRetryCount() const {
    return m_Updater ? m_Updater->UpdateRetryCount() : 0;
}

int ResourceManager::ApplyWaitingCount() const {
    return m_Updater ? m_Updater->ApplyWaitingCount() : 0;
}

int ResourceManager::UpdateWaitingCount() const {
    return m_Updater ? m_Updater->UpdateWaitingCount() : 0;
}

int ResourceManager::UpdateWaitingWhilePlayingCount() const {
    return m_Updater ? m_Updater->UpdateWaitingWhilePlayingCount() : 0;
}

int ResourceManager::UpdateCandidateCount() const {
    return m_Updater ? m_Updater->UpdateCandidateCount() : 0;
}

HasAssetResult ResourceManager::HasAsset(const std::string& assetName) const {
    Require(!assetName.empty(), "要检查的资源的名称为空");
    return m_Loader.HasAsset(assetName);
}

// Bad arguments throw here, at the caller, and are not reported through the callbacks.
void ResourceManager::RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                                   const LoadAssetCallbacks& callbacks, const Base::UserData& userData) {
    Require(!assetName.empty(), "要加载资源的名称为空");
    Require(callbacks, "加载资源回调函数集为空");
    m_Loader.LoadAsset(assetName, assetType, priority, callbacks, userData);
}

void ResourceManager::UnloadAsset(const Base::UserData& asset) {
    Require(asset, "Asset is invalid.");
    m_Loader.UnloadAsset(asset);
}

void ResourceManager::LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                                const Base::UserData& userData) {
    Require(!sceneAssetName.empty(), "异步加载场景的资源名称为空");
    Require(callbacks, "加载场景回调函数集为null");
    m_Loader.LoadScene(sceneAssetName, priority, callbacks, userData);
}

void ResourceManager::UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                                  const Base::UserData& userData) {
    Require(!sceneAssetName.empty(), "异步卸载场景的资源名称为空");
    Require(callbacks, "卸载场景回调函数集为null");
    m_Loader.UnloadScene(sceneAssetName, callbacks, userData);
}

// InitResources and CheckResources raise the flag, and no method here lowers it.
void ResourceManager::RequireSettable(std::string_view setting) const {
    Require(!m_RefuseSetFlag, "此刻你无法设置 ‘{0}’ 参数", setting);
}

// The unset mode is tested first, so that it gets its own message; a mode that passes both tests
// is an updatable one.
void ResourceManager::RequireUpdatable(std::string_view withoutMode, std::string_view inPackageMode) const {
    Require(m_Context.mode != Mode::Unspecified, withoutMode);
    Require(m_Context.mode != Mode::Package, inPackageMode);
}

// For "ApplyResources" the second message reads "You can not use ApplyResources without updatable
// resource mode."
void ResourceManager::RequireUpdatableFor(std::string_view operation) const {
    RequireUpdatable("You must set resource mode first.",
                     Base::Format("You can not use {0} without updatable resource mode.", operation));
}

} // namespace ZellFramework
