/*
 * Serves cached web assets by address and starts a fetch for those it does not hold. GetCacheAsset
 * either spawns from the pool or sends a web request that carries a LoadCacheAssetInfo; the
 * success handler knows its own replies by that user data, puts the asset in the pool and tells
 * the bus, and the asker then asks again. OnStart must have made the pool before an asset is asked
 * for, and InitCacheAssetCompListener must have run before replies come.
 */
#include "app/shell/services/cache/CacheAssetComp.h"

#include "app/shell/services/GameFacade.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/EventComp.h"
#include "framework/host/tools/DateTool.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {

using namespace ZellFramework;
using namespace ZellStage::Runtime;

namespace {

/// Added to a bundle's address with the time, so that no cache on the way answers.
constexpr std::string_view kTimeQuery = "?t=";

} // namespace

class CacheAssetObject final : public BaseObject {
public:
    static Pooled<CacheAssetObject> Create(std::string_view name, const Base::UserData& asset) {
        Pooled<CacheAssetObject> object = ReferencePool::Acquire<CacheAssetObject>();
        object->Initialize(name, asset);
        return object;
    }

    void Release(bool /*isShutdown*/) override { Engine::Destroy(Target().As<Engine::SceneObject>()); }
};

void CacheAssetComp::DeclareFields(Base::Fields& fields) {
    fields("assetAutoReleaseInterval", m_AssetAutoReleaseInterval);
    fields("assetCapacity", m_AssetCapacity);
    fields("assetExpireTime", m_AssetExpireTime);
    fields("assetPriority", m_AssetPriority);
}

// The pool settings are read here once, so changing the fields afterwards does not alter the pool.
void CacheAssetComp::OnStart() {
    auto* pools = ZellFacade::GetManager<IObjectPoolManager>();
    Require(pools, "对象池ObjectPoolManager管理器获取失败");
    m_CacheAssetPool = pools->CreateMultiSpawnObjectPool<CacheAssetObject>({
        .name = "CacheAsset Pool",
        .autoReleaseInterval = m_AssetAutoReleaseInterval,
        .capacity = m_AssetCapacity,
        .expireTime = m_AssetExpireTime,
        .priority = m_AssetPriority,
    });
    if (RunTimeFacade::GetComp<EventComp>() == nullptr) {
        ZellDebug::LogError("无法获取FacadeComp");
        return;
    }
    BaseComp::OnStart();
}

// Only the first call registers; the flag keeps a later one from having each reply handled twice.
void CacheAssetComp::InitCacheAssetCompListener() {
    if (!std::exchange(m_IsRegistered, true)) {
        const auto events = GameFacade::Event();
        events->Register(MsgEvent::WebRequest::WebRequestSuccess, this, &CacheAssetComp::OnWebRequestSuccess);
        events->Register(MsgEvent::WebRequest::WebRequestFailure, this, &CacheAssetComp::OnWebRequestFailure);
    }
}

bool CacheAssetComp::HasCacheAsset(const std::string& assetName) const {
    return m_CacheAssetPool->CanSpawn(assetName);
}

Base::UserData CacheAssetComp::GetCacheAsset(const std::string& assetName, CacheAssetType assetType) {
    if (HasCacheAsset(assetName)) {
        return m_CacheAssetPool->Spawn(assetName)->Target();
    }
    // A second request for an address in flight finds its name in the set and sends nothing; both
    // askers wait for the same event.
    if (m_CacheAssetBeingLoaded.insert(assetName).second) {
        std::string uri = assetName;
        if (assetType == CacheAssetType::AB) {
            uri.append(kTimeQuery).append(ZellTools::DateTool::GetTimeStampStr(true));
        }
        // The user data marks the request as this component's and tells Land whether a time was
        // added.
        GameFacade::WebRequest()->AddWebRequest(uri, Base::UserData::Box(LoadCacheAssetInfo{assetType}));
    }
    return nullptr;
}

void CacheAssetComp::ClearCacheAsset(const Base::UserData& asset) {
    m_CacheAssetPool->Unspawn(asset);
}

void CacheAssetComp::OnWebRequestSuccess(Base::Object* /*sender*/, const WebRequestSuccessEventArgs& e) {
    if (const auto* info = e.UserData.As<LoadCacheAssetInfo>()) {
        const std::string name = Land(e.WebRequestUri, *info);
        m_CacheAssetPool->Register(CacheAssetObject::Create(name, info->Asset), false);
        // Raised only after the asset is in the pool, because a listener may call GetCacheAsset at
        // once and must find it.
        Fire(MsgEvent::GM::LoadCacheAssetSuccess, LoadCacheAssetSuccessEventArgs{name});
    }
}

// Landing the name lets the next GetCacheAsset send a new request; there is no retry here.
void CacheAssetComp::OnWebRequestFailure(Base::Object* /*sender*/, const WebRequestFailureEventArgs& e) {
    if (const auto* info = e.UserData.As<LoadCacheAssetInfo>()) {
        const std::string name = Land(e.WebRequestUri, *info);
        ZellDebug::LogError("缓存资源下载失败 '{0}',错误信息 '{1}'.", name, e.ErrorMessage);
        Fire(MsgEvent::GM::LoadCacheAssetFailure, LoadCacheAssetFailureEventArgs{name, e.ErrorMessage});
    }
}

// Undoes what GetCacheAsset added, so that set, pool and events all use the plain name: for a
// bundle, "pack?t=5" gives "pack". The last mark is searched for, since the address may hold one
// of its own.
std::string CacheAssetComp::Land(const std::string& uri, const LoadCacheAssetInfo& info) {
    std::string name = info.AssetType == CacheAssetType::AB ? uri.substr(0, uri.rfind(kTimeQuery)) : uri;
    m_CacheAssetBeingLoaded.erase(name);
    return name;
}

} // namespace GM
