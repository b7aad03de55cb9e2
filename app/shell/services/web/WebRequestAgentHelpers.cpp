#include "app/shell/services/web/WebRequestAgentHelpers.h"

#include "app/shell/services/cache/CacheAssetComp.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {
namespace {

using Engine::HttpRequest;
using ZellStage::Runtime::WWWFormInfo;

/// Far from every camera, until whoever asked for it puts it somewhere.
constexpr Engine::Vec3 kParkingPlace{1000, 10000, 1000};

Engine::SceneObject* InstantiateFirstObject(const Base::Bytes& bundleBytes) {
    const auto bundle = Engine::AssetBundle::OpenMemory(bundleBytes);
    for (const std::string& name : bundle->Names()) {
        const auto asset = Engine::Assets::FindImporter(name) != nullptr ? bundle->Import(name) : nullptr;
        if (const auto* source = dynamic_cast<const Engine::Template*>(asset.get())) {
            Engine::SceneObject* object = Engine::Instantiate(*source);
            object->SetName("fbx_" + object->Name());
            object->SetPosition(kParkingPlace);
            return object;
        }
    }
    ZellFramework::Fail("资源包中没有可实例化的对象");
}

} // namespace

std::optional<HttpRequest> RawWebRequestAgentHelper::MakeRequest(const std::string& uri,
                                                                 const std::optional<Base::Bytes>& postData,
                                                                 const WWWFormInfo& info) {
    if (!postData && !info.WWWForm) {
        return HttpRequest::Get(uri);
    }
    return HttpRequest::Post(uri, postData ? *postData : info.WWWForm->Encode(), WebRequestExtension::kJsonContentType);
}

void MultiWebRequestAgentHelper::Reset() {
    RawWebRequestAgentHelper::Reset();
    m_LoadCacheAssetInfo.reset();
}

std::optional<HttpRequest> MultiWebRequestAgentHelper::MakeRequest(const std::string& uri,
                                                                   const std::optional<Base::Bytes>& postData,
                                                                   const WWWFormInfo& info) {
    m_LoadCacheAssetInfo = postData ? nullptr : info.UserData.Share<LoadCacheAssetInfo>();
    if (m_LoadCacheAssetInfo && m_LoadCacheAssetInfo->AssetType == CacheAssetType::None) {
        return std::nullopt;
    }
    return RawWebRequestAgentHelper::MakeRequest(uri, postData, info);
}

Base::Bytes MultiWebRequestAgentHelper::TakeReply(const Base::Bytes& body) {
    switch (m_LoadCacheAssetInfo ? m_LoadCacheAssetInfo->AssetType : CacheAssetType::None) {
    case CacheAssetType::Texture:
        m_LoadCacheAssetInfo->Asset = std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(body));
        return body;
    case CacheAssetType::AB:
        m_LoadCacheAssetInfo->Asset = InstantiateFirstObject(body);
        return {};
    case CacheAssetType::Audio:
        m_LoadCacheAssetInfo->Asset = Engine::AudioClip::Decode(body);
        return {};
    default:
        return body;
    }
}

} // namespace GM
