/*
 * Sets up a resource manager at start and then guards and forwards the calls made to it. OnStart
 * picks the manager, hooks up its events and sets its paths; outside editor-resource mode it also
 * hands over the settings and creates the helpers, in that order. Loads by asset name pass a check
 * on the name before they reach the manager, whereas LoadBytes goes to the helper or to a routine
 * of its own. The unload requests only set flags, which OnFrame acts on once enough time has
 * passed.
 */
#include "framework/resource/host/ResourceComp.h"

#include "engine/scene/Application.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/event/MsgEvent.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/EventComp.h"
#include "framework/host/Helper.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/ZellDebug.h"
#include "framework/resource/download/IDownloadManager.h"
#include "framework/resource/host/BaseResourceHelpers.h"
#include "framework/resource/host/load/ByteRead.h"
#include "framework/resource/lists/BuiltinVersionListSerializer.h"

#include <malloc.h>

namespace ZellStage::Runtime {
namespace {

using namespace ZellFramework;

// Shared by the whole process and not by one component, so it can be set before a ResourceComp
// exists. Empty means that the component's own setting counts.
std::optional<ResourceMode> g_ModeOverride;

/// Logs why not.
bool IsAssetName(const std::string& name, std::string_view ifEmpty, std::string_view ifElsewhere) {
    // The match is exact and at the start: "Assets/a.png" passes, "assets/a.png" and
    // "/Assets/a.png" do not.
    const bool isUnderAssets = name.starts_with("Assets/");
    if (!isUnderAssets) {
        // An empty name has its own text, because the other one quotes the name and would show
        // nothing.
        Engine::Log::Error(Base::Format(name.empty() ? ifEmpty : ifElsewhere, name));
    }
    return isUnderAssets;
}

bool IsBinaryAssetName(const std::string& name) {
    return IsAssetName(name, "Binary asset name is invalid.", "Binary asset name '{0}' is invalid.");
}

} // namespace

void ResourceComp::DeclareFields(Base::Fields& fields) {
    fields("resourceMode", m_ResourceMode);
    fields("readWritePathType", m_ReadWritePathType);
    fields("useTestPath", m_UseTestPath);
    fields("minUnloadUnusedAssetsInterval", m_MinUnloadUnusedAssetsInterval);
    fields("maxUnloadUnusedAssetsInterval", m_MaxUnloadUnusedAssetsInterval);
    fields("assetAutoReleaseInterval", m_AssetAutoReleaseInterval);
    fields("assetCapacity", m_AssetCapacity);
    fields("assetExpireTime", m_AssetExpireTime);
    fields("assetPriority", m_AssetPriority);
    fields("resourceAutoReleaseInterval", m_ResourceAutoReleaseInterval);
    fields("resourceCapacity", m_ResourceCapacity);
    fields("resourceExpireTime", m_ResourceExpireTime);
    fields("resourcePriority", m_ResourcePriority);
    fields("updatePrefixUri", m_UpdatePrefixUri);
    fields("generateReadWriteVersionListLength", m_GenerateReadWriteVersionListLength);
    fields("updateRetryCount", m_UpdateRetryCount);
    fields("instanceRoot", m_InstanceRoot);
    fields("resourceHelperTypeName", m_ResourceHelperTypeName);
    fields("loadResourceAgentHelperTypeName", m_LoadResourceAgentHelperTypeName);
    fields("loadResourceAgentHelperCount", m_LoadResourceAgentHelperCount);
}

// Passing std::nullopt takes the override away. A component that has already started keeps its
// mode, since ConfigureManager reads this value only once, and in editor-resource mode it is not
// read at all.
void ResourceComp::OverrideResourceMode(std::optional<ZellFramework::ResourceMode> mode) {
    g_ModeOverride = mode;
}

// Each failed check returns before BaseComp::OnStart. Up to the manager check m_ResourceManager
// may still be empty, and then no method that goes through Manager() may be called.
void ResourceComp::OnStart() {
    const auto* facade = RunTimeFacade::GetComp<FacadeComp>();
    if (facade == nullptr) {
        Engine::Log::Error("入口组件FacadeComp不存在");
        return;
    }
    // The manager's events are sent on over the bus, so the event component has to be there before
    // they are hooked up.
    if (RunTimeFacade::GetComp<EventComp>() == nullptr) {
        Engine::Log::Error("事件组件EventComp不存在");
        return;
    }
    const bool isEditorMode = facade->EditorResourceMode();
    // Both choices serve the same interface, so the rest of the class need not know which one it
    // talks to.
    m_ResourceManager = isEditorMode ? facade->EditorResourceHelper() : ZellFacade::GetManager<IResourceManager>();
    if (!m_ResourceManager) {
        Engine::Log::Error("资源管理器ResourceManager不存在");
        return;
    }

    // Hooked up before paths, mode and helpers are set, so that nothing the manager reports from
    // then on is missed.
    Refire(Manager().ResourceApplySuccess, MsgEvent::Resource::ResApplySuccess);
    Refire(Manager().ResourceApplyFailure, MsgEvent::Resource::ResApplyFailure);
    Refire(Manager().ResourceUpdateStart, MsgEvent::Resource::ResUpdateStart);
    Refire(Manager().ResourceUpdateChanged, MsgEvent::Resource::ResUpdateChanged);
    Refire(Manager().ResourceUpdateSuccess, MsgEvent::Resource::ResUpdateSuccess);
    Refire(Manager().ResourceUpdateFailure, MsgEvent::Resource::ResUpdateFailure);
    Refire(Manager().ResourceUpdateAllComplete, MsgEvent::Resource::ResUpdateAllComplete);
    SetPaths();
    // In editor-resource mode the manager gets only its paths. The settings, the mode override and
    // the helpers are all skipped, which leaves m_ResourceHelper empty.
    if (!isEditorMode) {
        ConfigureManager();
        // The helpers come last because the manager already has its mode and its other managers by
        // then. On failure the start ends here, with m_ResourceManager set but without
        // BaseComp::OnStart.
        if (!CreateHelpers()) {
            return;
        }
    }
    BaseComp::OnStart();
}

void ResourceComp::SetPaths() {
    const Engine::ApplicationSettings& settings = Engine::Application::Settings();
    Manager().SetReadOnlyPath(settings.streamingFolder + "/Package");
    // Anything but TemporaryCache, Unspecified included, takes the other branch and is written
    // back as PersistentData, so that ReadWritePathType() names the place really in use.
    if (m_ReadWritePathType == ReadWritePathType::TemporaryCache) {
        Manager().SetReadWritePath(settings.cacheFolder + (m_UseTestPath ? "/Test" : "/Official"));
    } else {
        // The other way round, but it is where installed apps keep their data.
        m_ReadWritePathType = ReadWritePathType::PersistentData;
        Manager().SetReadWritePath(settings.persistentFolder + (m_UseTestPath ? "/Official" : "/Test"));
    }
}

void ResourceComp::ConfigureManager() {
    // The mode goes first, since the test further down reads it back from the manager. The
    // override is not copied into m_ResourceMode.
    SetResourceMode(g_ModeOverride.value_or(m_ResourceMode));
    IResourceManager& manager = Manager();
    manager.SetObjectPoolManager(ZellFacade::GetManager<IObjectPoolManager>());
    manager.SetFileSystemManager(ZellFacade::GetManager<IFileSystemManager>());
    manager.SetDownloadManager(ZellFacade::GetManager<IDownloadManager>());
    manager.SetAssetAutoReleaseInterval(m_AssetAutoReleaseInterval);
    manager.SetAssetCapacity(m_AssetCapacity);
    manager.SetAssetExpireTime(m_AssetExpireTime);
    manager.SetAssetPriority(m_AssetPriority);
    manager.SetResourceAutoReleaseInterval(m_ResourceAutoReleaseInterval);
    manager.SetResourceCapacity(m_ResourceCapacity);
    manager.SetResourceExpireTime(m_ResourceExpireTime);
    manager.SetResourcePriority(m_ResourcePriority);
    // In Package mode the manager never hears of these three settings, so its getters then give
    // its own values and not this component's fields.
    if (manager.ResourceMode() != ResourceMode::Package) {
        manager.SetUpdatePrefixUri(m_UpdatePrefixUri);
        manager.SetGenerateReadWriteVersionListLength(m_GenerateReadWriteVersionListLength);
        manager.SetUpdateRetryCount(m_UpdateRetryCount);
    }
}

bool ResourceComp::CreateHelpers() {
    // The helper is created on this component's own object, while the loading agents get a
    // separate parent below.
    m_ResourceHelper = Helper::CreateHelper<BaseResourceHelper>(m_ResourceHelperTypeName, "Resource Helper", &Owner());
    if (!m_ResourceHelper) {
        Engine::Log::Error("无法创建Resource辅助器,请查看ResourceComp中ResourceHelper是否已设置");
        return false;
    }
    Manager().SetResourceHelper(m_ResourceHelper);

    // A root set in the scene is kept; otherwise a child object is made to hold the agents.
    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("LoadResource Agents", &Owner());
    }
    // One failed agent does not stop the others: with a count of 3 and one failure the manager
    // gets two agents, and the method still returns true. A count of 0 or less adds none.
    for (int i = 0; i < m_LoadResourceAgentHelperCount; ++i) {
        if (auto* helper = Helper::CreateHelper<BaseLoadResourceAgentHelper>(
                m_LoadResourceAgentHelperTypeName, Base::Format("Load Resource Agent Helper - {0}", i),
                m_InstanceRoot)) {
            Manager().AddLoadResourceAgentHelper(helper);
        } else {
            ZellDebug::LogError("Can not create load resource agent helper.");
        }
    }
    return true;
}

// Sets the mode before asking for the serializers, because which of them exist depends on it. Call
// it through this class and not on the manager directly, or the serializers are left without their
// callbacks.
void ResourceComp::SetResourceMode(ZellFramework::ResourceMode mode) {
    Manager().SetResourceMode(mode);
    // Generic, because the five serializers have different types.
    const auto registerCallbacks = [](auto* serializer) {
        // A serializer that the manager does not have comes back null and is skipped.
        if (serializer != nullptr) {
            BuiltinVersionListSerializer::Register(*serializer);
        }
    };
    registerCallbacks(Manager().PackageVersionListSerializer());
    registerCallbacks(Manager().UpdatableVersionListSerializer());
    registerCallbacks(Manager().ReadOnlyVersionListSerializer());
    registerCallbacks(Manager().ReadWriteVersionListSerializer());
    registerCallbacks(Manager().ResourcePackVersionListSerializer());
}

// Only leaves a note for OnFrame. Several calls before the next release merge into one, and a
// single call that asks for the memory to be collected is enough, since the flag is or-ed and not
// overwritten.
void ResourceComp::UnloadUnusedAssets(bool performGCCollect) {
    m_PreorderUnloadUnusedAssets = true;
    m_PerformGCCollect |= performGCCollect;
}

// Differs from UnloadUnusedAssets only in the flag it sets, which makes OnFrame ignore the
// interval.
void ResourceComp::ForceUnloadUnusedAssets(bool performGCCollect) {
    m_ForceUnloadUnusedAssets = true;
    m_PerformGCCollect |= performGCCollect;
}

void ResourceComp::OnFrame() {
    // A reference, so that the sum and the reset below act on the member itself.
    float& elapsed = m_LastUnloadUnusedAssetsOperationElapseSeconds;
    elapsed += Engine::Time::RealDelta();
    // With the defaults of 60 and 300 and 100 seconds gone, nothing happens without a request, as
    // 100 < 300; with one, the release runs in this frame. A request after 20 seconds waits for
    // the other 40. Taking the smaller value keeps a request from ever waiting longer than no
    // request: 400 and 300 give 300.
    const float interval = m_PreorderUnloadUnusedAssets
                               ? std::min(m_MinUnloadUnusedAssetsInterval, m_MaxUnloadUnusedAssetsInterval)
                               : m_MaxUnloadUnusedAssetsInterval;
    if (!m_ForceUnloadUnusedAssets && elapsed < interval) {
        return;
    }
    // The engine frees an asset when its last user goes, so all that is left to do is to hand the memory back.
    Engine::Log::Info("正在释放不在用的资源");
    // Both requests are cleared and the clock restarts whatever triggered the release, so a forced
    // one also answers a waiting ordinary one.
    m_ForceUnloadUnusedAssets = false;
    m_PreorderUnloadUnusedAssets = false;
    elapsed = 0;
    // Reads the flag and clears it in one step, so a collection asked for once is done once.
    if (std::exchange(m_PerformGCCollect, false)) {
        Engine::Log::Info("正在回收内存");
        // A glibc call that returns free heap memory to the system; 0 asks it to keep no extra
        // padding at the top of the heap.
        malloc_trim(0);
    }
}

void ResourceComp::LoadBytes(const std::string& fileUri, const LoadBytesCallbacks& callbacks,
                             const Base::UserData& userData) {
    // Without a helper, as in editor-resource mode, the component runs the read as a routine of
    // its own, so callers need not care about the mode.
    if (m_ResourceHelper) {
        m_ResourceHelper->LoadBytes(fileUri, callbacks, userData);
    } else {
        StartRoutine(LoadBytesRoutine(fileUri, callbacks, userData));
    }
}

HasAssetResult ResourceComp::HasAsset(const std::string& assetName) const {
    return Manager().HasAsset(assetName);
}

void ResourceComp::RequestAsset(const std::string& assetName, Base::Type assetType, int priority,
                                const LoadAssetCallbacks& callbacks, const Base::UserData& userData) {
    // A refused name ends here: the caller sees neither a success nor a failure callback, only the
    // log has it.
    if (IsAssetName(assetName, "要加载资源的名称为空", "要加载资源的名称 '{0}' 没有以“Assets/”开头")) {
        Manager().LoadAsset(assetName, assetType, priority, callbacks, userData);
    }
}

void ResourceComp::UnloadAsset(const Base::UserData& asset) {
    Manager().UnloadAsset(asset);
}

void ResourceComp::RequestBinary(const std::string& name, const LoadBinaryCallbacks& callbacks,
                                 const Base::UserData& userData) {
    if (IsAssetName(name, "要加载二进制资源的名称为空", "要加载二进制资源的名称 '{0}' 没有以“Assets/”开头")) {
        Manager().LoadBinary(name, callbacks, userData);
    }
}

std::optional<std::string> ResourceComp::GetBinaryPath(const std::string& name) const {
    return Manager().GetBinaryPath(name);
}

std::optional<BinaryLocation> ResourceComp::GetBinaryLocation(const std::string& name) const {
    return Manager().GetBinaryLocation(name);
}

int ResourceComp::GetBinaryLength(const std::string& name) const {
    return Manager().GetBinaryLength(name);
}

std::optional<Base::Bytes> ResourceComp::LoadBinaryFromFileSystem(const std::string& name) {
    // A refused name gives an empty optional, and the overload that fills a buffer gives 0. In
    // neither case is the manager asked.
    return IsBinaryAssetName(name) ? Manager().LoadBinaryFromFileSystem(name) : std::nullopt;
}

int ResourceComp::LoadBinaryFromFileSystem(const std::string& name, std::span<std::uint8_t> buffer) {
    return IsBinaryAssetName(name) ? Manager().LoadBinaryFromFileSystem(name, buffer) : 0;
}

std::optional<Base::Bytes> ResourceComp::LoadBinarySegmentFromFileSystem(const std::string& name, int offset,
                                                                         int length) {
    return IsBinaryAssetName(name) ? Manager().LoadBinarySegmentFromFileSystem(name, offset, length) : std::nullopt;
}

int ResourceComp::LoadBinarySegmentFromFileSystem(const std::string& name, int offset, std::span<std::uint8_t> buffer) {
    // Only an empty name is logged. It then fails the prefix test as well, so the result is 0 and
    // the buffer stays as it was.
    if (name.empty()) {
        ZellDebug::LogError("Binary asset name is invalid.");
    }
    return name.starts_with("Assets/") ? Manager().LoadBinarySegmentFromFileSystem(name, offset, buffer) : 0;
}

} // namespace ZellStage::Runtime
