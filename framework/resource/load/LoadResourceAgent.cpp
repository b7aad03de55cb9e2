#include "framework/resource/load/LoadResourceAgent.h"

#include "framework/core/Require.h"

namespace ZellFramework {

LoadResourceAgent::LoadResourceAgent(ILoadResourceAgentHelper* helper, ResourceContext& context, LoadState& state)
    : m_Helper(helper), m_Context(context), m_State(state) {
    Require(helper, "加载资源代理辅助器为null");
}

void LoadResourceAgent::Initialize() {
    m_Helper->LoadResourceAgentHelperUpdate.Add(this, &LoadResourceAgent::OnProgress);
    m_Helper->LoadResourceAgentHelperReadFileComplete.Add(this, &LoadResourceAgent::OnResourceOpened);
    m_Helper->LoadResourceAgentHelperReadBytesComplete.Add(this, &LoadResourceAgent::OnBytesRead);
    m_Helper->LoadResourceAgentHelperParseBytesComplete.Add(this, &LoadResourceAgent::OnResourceOpened);
    m_Helper->LoadResourceAgentHelperLoadComplete.Add(this, &LoadResourceAgent::OnAssetLoaded);
    m_Helper->LoadResourceAgentHelperError.Add(this, &LoadResourceAgent::OnError);
}

void LoadResourceAgent::Shutdown() {
    Reset();
    Expire(); // Which ends its subscriptions.
}

void LoadResourceAgent::Reset() {
    if (m_Helper) {
        m_Helper->Reset();
    }
    m_Task = nullptr;
}

StartTaskStatus LoadResourceAgent::Start(LoadResourceTaskBase& task) {
    m_Task = &task;
    m_StartTime = std::chrono::steady_clock::now();
    const ResourceInfo& resource = task.Resource();

    if (!task.IsWanted()) {
        OnError(LoadResourceStatus::DependencyError, {}); // Nobody hears of it; it gives the dependencies back.
        return StartTaskStatus::UnknownError;
    }
    if (!resource.ready && task.WaitsInVain()) {
        OnError(LoadResourceStatus::NotReady,
                Base::Format("Can not load '{0}': its resource '{1}' could not be downloaded.", task.AssetName(),
                             resource.name.FullName()));
        return StartTaskStatus::UnknownError;
    }
    if (!resource.ready || !task.HasAllDependencies() || m_State.loadingAssetNames.contains(task.AssetName())) {
        return StartTaskStatus::HasToWait;
    }
    if (AssetObject* asset = task.IsScene() ? nullptr : m_State.pools.assets->Spawn(task.AssetName())) {
        OnAssetObjectReady(*asset);
        return StartTaskStatus::Done;
    }
    if (m_State.loadingResourceNames.contains(resource.name)) {
        return StartTaskStatus::HasToWait;
    }

    m_IsLoadingAsset = m_State.loadingAssetNames.insert(task.AssetName()).second;
    m_Resource = m_State.pools.resources->Spawn(resource.name.FullName());
    if (m_Resource) {
        LoadMain();
    } else {
        OpenResource();
    }
    return StartTaskStatus::CanResume;
}

void LoadResourceAgent::OpenResource() {
    const ResourceInfo& resource = m_Task->Resource();
    const std::string& name = resource.name.FullName();
    const bool asFile = resource.loadType == LoadType::LoadFromFile;
    m_IsOpeningResource = m_State.loadingResourceNames.insert(resource.name).second;

    if (!resource.UseFileSystem()) {
        const std::string path = m_Context.store.PathOf(resource.area, name);
        asFile ? m_Helper->ReadFile(path) : m_Helper->ReadBytes(path);
        return;
    }
    IFileSystem* fileSystem = nullptr;
    try {
        fileSystem = &m_Context.store.GetFileSystem(resource.fileSystemName, resource.area);
    } catch (const Base::Error& error) {
        OnError(LoadResourceStatus::NotExist, error.what());
        return;
    }
    asFile ? m_Helper->ReadFile(*fileSystem, name) : m_Helper->ReadBytes(*fileSystem, name);
}

void LoadResourceAgent::OnBytesRead(Base::Bytes& bytes) {
    try {
        m_Context.Decrypt(bytes, 0, m_Task->Resource());
    } catch (const std::exception& error) {
        OnError(LoadResourceStatus::AssetError, error.what());
        return;
    }
    m_Helper->ParseBytes(std::move(bytes));
}

void LoadResourceAgent::OnResourceOpened(const Base::UserData& resource) {
    const ResourceName& name = m_Task->Resource().name;
    Pooled<ResourceObject> object = ResourceObject::Create(name.FullName(), resource, m_State.pools);
    m_Resource = object.get();
    m_State.pools.resources->Register(std::move(object), true);
    m_State.loadingResourceNames.erase(name);
    m_IsOpeningResource = false;
    LoadMain();
}

void LoadResourceAgent::LoadMain() {
    m_Helper->LoadAsset(m_Resource->Target(), m_Task->AssetName(), m_Task->AssetType(), m_Task->IsScene());
}

void LoadResourceAgent::OnAssetLoaded(const Base::UserData& asset) {
    AssetObject* object = m_Task->IsScene() ? m_State.pools.assets->Spawn(m_Task->AssetName()) : nullptr;
    if (object == nullptr) {
        Pooled<AssetObject> created =
            AssetObject::Create(m_Task->AssetName(), asset, m_Task->DependencyAssets(), *m_Resource, m_State.pools);
        m_Resource = nullptr;
        object = created.get();
        m_State.pools.assets->Register(std::move(created), true);
    }
    OnAssetObjectReady(*object);
}

void LoadResourceAgent::OnProgress(LoadResourceProgress type, float progress) {
    m_Task->ReportProgress(type, progress);
}

void LoadResourceAgent::OnError(LoadResourceStatus status, const std::string& message) {
    Finish().Fail(status, message, m_State.pools);
}

void LoadResourceAgent::OnAssetObjectReady(AssetObject& asset) {
    if (m_Task->IsScene()) {
        m_State.scenes.emplace(m_Task->AssetName(), &asset);
    }
    const std::chrono::duration<float> duration = std::chrono::steady_clock::now() - m_StartTime;
    Finish().Succeed(asset, duration.count(), m_State.pools);
}

LoadResourceTaskBase& LoadResourceAgent::Finish() {
    m_Helper->Reset();
    if (std::exchange(m_IsLoadingAsset, false)) {
        m_State.loadingAssetNames.erase(m_Task->AssetName());
    }
    if (std::exchange(m_IsOpeningResource, false)) {
        m_State.loadingResourceNames.erase(m_Task->Resource().name);
    }
    m_State.pools.Unspawn(std::exchange(m_Resource, nullptr).Get());
    m_Task->SetDone(true);
    return *m_Task;
}

} // namespace ZellFramework
