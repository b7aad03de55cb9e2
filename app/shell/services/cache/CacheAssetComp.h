#pragma once

#include "framework/core/objectpool/ObjectPool.h"
#include "framework/host/BaseComp.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

#include <set>

namespace GM {

/// What is cached is an Engine::Texture, the first object of an asset bundle (an Engine::SceneObject), or an
/// Engine::AudioClip.
enum class CacheAssetType { None, Texture, AB, Audio };

/// The user data of one fetch. MultiWebRequestAgentHelper fills in the asset.
struct LoadCacheAssetInfo {
    CacheAssetType AssetType = CacheAssetType::None;
    Base::UserData Asset;
};

// Fired on the bus as MsgEvent::GM.

struct LoadCacheAssetSuccessEventArgs {
    std::string AssetName;
};

struct LoadCacheAssetFailureEventArgs {
    std::string AssetName;
    std::string ErrorMessage;
};

class CacheAssetObject;

/// Fetches assets from web addresses and keeps them in a pool for a while. Ask with GetCacheAsset; on none, wait for
/// the success event of that address and ask again.
class CacheAssetComp final : public ZellStage::Runtime::BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// Until this has been called, replies go unheard.
    void InitCacheAssetCompListener();

    [[nodiscard]] bool HasCacheAsset(const std::string& assetName) const;
    /// The asset, to be given back with ClearCacheAsset; or none, and it is being fetched.
    [[nodiscard]] Base::UserData GetCacheAsset(const std::string& assetName, CacheAssetType assetType);
    void ClearCacheAsset(const Base::UserData& asset);

protected:
    void OnStart() override;

private:
    void OnWebRequestSuccess(Base::Object* sender, const ZellFramework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(Base::Object* sender, const ZellFramework::WebRequestFailureEventArgs& e);
    /// Takes the asset out of flight and returns its name.
    std::string Land(const std::string& uri, const LoadCacheAssetInfo& info);

    float m_AssetAutoReleaseInterval = 60;
    int m_AssetCapacity = 16;
    float m_AssetExpireTime = 60;
    int m_AssetPriority = 0;

    Base::Ref<ZellFramework::IObjectPool<CacheAssetObject>> m_CacheAssetPool;
    std::set<std::string> m_CacheAssetBeingLoaded;
    bool m_IsRegistered = false;
};

} // namespace GM
