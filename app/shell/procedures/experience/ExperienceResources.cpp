/*
 * Answers questions about resource groups and scene rows from the facade's components, and passes
 * orders on to the bundle downloads. It keeps no state of its own, so an answer holds only for the
 * moment of the call and has to be asked for again after an update.
 */
#include "app/shell/procedures/experience/ExperienceResources.h"

#include "app/shell/services/tables/DataTableExtension.h"
#include "app/shell/services/update/IABDownload.h"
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
        // A name without a group is passed over and so counts as whole. Progress is a fraction: a
        // group at 0.99 is returned, one at 1 is not.
        if (const auto* group = GameFacade::Resource()->GetResourceGroup(name);
            group != nullptr && group->Progress() < 1) {
            return name;
        }
    }
    return std::nullopt;
}

Readiness Check(std::span<const std::string> groupNames, std::string_view logName) {
    // Asked before the list is looked at: an empty list is Whole here, but Unknown where resources
    // are downloaded.
    if (!AreDownloaded()) {
        return Readiness::Whole;
    }
    if (groupNames.empty()) {
        ZellDebug::LogError("未找到要更新的资源组名单列表");
        return Readiness::Unknown;
    }
    if (FirstIncompleteGroup(groupNames)) {
        return Readiness::Incomplete;
    }
    ZellDebug::Log("当前{0}的资源组名单列表已全部更新完成", logName);
    return Readiness::Whole;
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

void StopSound(std::optional<int>& serialId) {
    // The id is cleared first, even when the sound component is gone, so a second call does
    // nothing.
    if (const auto id = std::exchange(serialId, std::nullopt); id && GameFacade::Sound()) {
        GameFacade::Sound()->StopSound(*id);
    }
}

} // namespace GM::ExperienceResources
