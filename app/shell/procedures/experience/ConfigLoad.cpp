/*
 * Loads configuration texts and hands each to its parser, keeping count of the loads still open
 * and remembering whether one has failed. Each request adds one to the count and either outcome
 * takes one off.
 */
#include "app/shell/procedures/experience/ConfigLoad.h"

#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "engine/scene/Asset.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

void ConfigLoad::Request(const std::string& configName, const std::string& kind,
                         const Base::Delegate<void(std::string_view)>& parse) {
    // It has no owner, since the asset must be given back even when nobody wants it any more.
    const auto onSuccess = [=, self = Base::Ref(this)](const std::string&, const Base::UserData& asset, float,
                                                       const Base::UserData&) {
        // Copied, because the text belongs to the asset, which is given back before parsing.
        const std::string text(asset.Cast<Engine::TextAsset>().Text());
        GameFacade::Resource()->UnloadAsset(asset);
        if (!self) {
            return;
        }
        // Counted off before parsing, so that a text that fails to parse is no longer pending
        // either.
        --self->m_Pending;
        try {
            parse(text);
        } catch (const Base::Error& error) {
            ZellDebug::LogError("加载 '{0}' {1}失败，原因：{2}", configName, kind, error);
            self->m_Failed = true;
        }
    };
    // Unlike the success callback, this one is bound to its owner: a failed load leaves no asset
    // to give back.
    const auto onFailure = [this, kind](const std::string& assetName, auto /*status*/, const std::string& error,
                                        const Base::UserData&) {
        ZellDebug::LogError("加载 '{0}' {1}失败 ,错误原因 '{2}'.", assetName, kind, error);
        --m_Pending;
        m_Failed = true;
    };
    // Raised before the load starts, so that the count would be right even if a callback ran
    // within the call.
    ++m_Pending;
    GameFacade::Resource()->LoadAsset(GMUtility::Asset::GetConfigAsset(configName),
                                      GMConstant::AssetPriority::ConfigAsset,
                                      ZellFramework::LoadAssetCallbacks(onSuccess, {this, onFailure}));
}

} // namespace GM
