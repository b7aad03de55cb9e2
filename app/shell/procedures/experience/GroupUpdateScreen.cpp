#include "app/shell/procedures/experience/GroupUpdateScreen.h"

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

constexpr std::string_view kUpdating = "正在更新资源素材...";

} // namespace

void GroupUpdateScreen::Open(std::vector<std::string> groupNames, const Base::Delegate<void(bool)>& ended) {
    m_GroupNames = std::move(groupNames);
    m_Ended = ended;
    m_Panels.Expect(UIExtension::OpenUIPanel<LoadingPanelH>(this), m_Panel, {this, &GroupUpdateScreen::OnPanelOpened});
}

void GroupUpdateScreen::Close(bool isShutdown) {
    m_Panels.Cancel();
    ExperienceResources::Dismiss(m_Updater);
    ClosePanel(m_Panel, isShutdown);
}

void GroupUpdateScreen::OnPanelOpened() {
    m_Panel->SetProgress(0, kUpdating);
    const auto name = ExperienceResources::FirstIncompleteGroup(m_GroupNames);
    if (!name) {
        ZellDebug::Log("资源组名单列表已全部更新完成");
        m_Ended(true);
        return;
    }
    const ZellFramework::IResourceGroup& group = *GameFacade::Resource()->GetResourceGroup(*name);
    ZellDebug::Log(">>>>资源组 '{0}' 需要更新的资源数 '{1}' , 压缩后大小 '{2}' ", *name, group.TotalCount(),
                   ZellStage::Runtime::ZellTools::GetFileSize(group.TotalCompressedLength()));

    m_Updater = std::make_unique<UpdateResHelper>();
    m_Updater->ResDownloadFinally.Add([](IABDownload& download) { download.InvokeCompleteCallback(); });
    m_Updater->ResUpdateChanged.Add(
        this, [this](const auto&, const auto&, float progress) { m_Panel->SetProgress(progress, kUpdating); });
    m_Updater->ResUpdateComplete.Add(this, [this](const auto&, bool success) { m_Ended(success); });
    m_Updater->StartUpdateResources(*name);
}

std::string GroupUpdateScreen::GetByteLengthString(std::int64_t byteLength) {
    constexpr std::string_view kUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    auto amount = static_cast<double>(byteLength);
    std::size_t unit = 0;
    for (; amount >= 1024; ++unit) {
        amount /= 1024;
    }
    return Base::Format(unit == 0 ? "{0:F0} {1}" : "{0:F2} {1}", amount, kUnits[unit]);
}

} // namespace GM
