#include "app/shell/procedures/experience/ExperienceResources.h"

#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/shell/services/update/IABDownload.h"
#include "engine/scene/Asset.h"
#include "framework/host/FacadeComp.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM::ExperienceResources {
namespace {

void TellDownloads(void (IABDownload::*operation)()) {
    if (GameFacade::Download()) {
        for (IABDownload* download : GetAllABDownloads()) {
            (download->*operation)();
        }
    }
}

} // namespace

bool AreDownloaded() {
    return !GameFacade::Facade()->EditorResourceMode() &&
           GameFacade::Resource()->ResourceMode() != ZellFramework::ResourceMode::Package;
}

std::optional<std::string> FirstIncompleteGroup(std::span<const std::string> groupNames) {
    for (const std::string& name : groupNames) {
        if (const auto* group = GameFacade::Resource()->GetResourceGroup(name);
            group != nullptr && group->Progress() < 1) {
            return name;
        }
    }
    return std::nullopt;
}

void StoreHeldDownloads() {
    TellDownloads(&IABDownload::InvokeCompleteCallback);
}

void StopRunningDownloads() {
    TellDownloads(&IABDownload::ForceStopDownload);
}

std::optional<std::string> SceneOfRow(int sceneId) {
    if (const auto* row = DataTableExtension::FindRow<DRScene>(sceneId)) {
        return row->AssetName;
    }
    ZellDebug::LogWarning("无法加载场景数据表的编号 '{0}'", sceneId);
    return std::nullopt;
}

void LoadConfigText(std::string_view configName, const Base::Delegate<void(std::string_view)>& loaded,
                    const Base::Delegate<void(const std::string&, const std::string&)>& failed) {
    const auto onSuccess = [loaded](const std::string&, const Base::UserData& asset, float, const Base::UserData&) {
        const std::string text(asset.Cast<Engine::TextAsset>().Text());
        GameFacade::Resource()->UnloadAsset(asset);
        loaded(text);
    };
    const auto onFailure = [failed](const std::string& name, auto /*status*/, const std::string& error,
                                    const Base::UserData&) { failed(name, error); };
    GameFacade::Resource()->LoadAsset(GMUtility::Asset::GetConfigAsset(configName),
                                      GMConstant::AssetPriority::ConfigAsset,
                                      ZellFramework::LoadAssetCallbacks(onSuccess, onFailure));
}

void StopSound(std::optional<int>& serialId) {
    if (const auto id = std::exchange(serialId, std::nullopt); id && GameFacade::Sound()) {
        GameFacade::Sound()->StopSound(*id);
    }
}

} // namespace GM::ExperienceResources
