#include "app/shell/services/update/DownloadAgentHelpers.h"

#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/EventComp.h"
#include "framework/resource/host/DownloadComp.h"

namespace GM {
namespace {

constexpr const char* kForcedStop = "强制终止下载";

} // namespace

std::vector<IABDownload*> GetAllABDownloads() {
    std::vector<IABDownload*> downloads;
    for (auto* helper : GameFacade::Download()->GetAllDownloadAgentHelpers()) {
        if (auto* download = dynamic_cast<IABDownload*>(helper)) {
            downloads.push_back(download);
        }
    }
    return downloads;
}

void CloudDownloadAgentHelper::Download(const std::string& uri, std::optional<ZellFramework::ByteRange> range,
                                        const Base::UserData& userData) {
    EngineWebRequestDownloadAgentHelper::Download(GMUtility::AB::GetCloudUri(uri).uri, range, userData);
}

void CloudDownloadAgentHelper::Reset() {
    const bool isCutShort = IsTransferring();
    EngineWebRequestDownloadAgentHelper::Reset();
    if (isCutShort) {
        DownloadAgentHelperError.Raise({false, kForcedStop});
    }
}

void ABDownloadAgentHelper::Download(const std::string& uri, std::optional<ZellFramework::ByteRange> range,
                                     const Base::UserData& userData) {
    if (!range && !HasAllHandlers()) {
        // A whole download names its helper; a resumed one reports as every other helper does.
        ZellDebug::LogError("{0} 对应代理器Agent缺少某个方法的注册", Owner().Name());
        return;
    }
    const GMUtility::AB::CloudUri cloud = GMUtility::AB::GetCloudUri(uri);
    m_ABResName = cloud.resName;
    EngineWebRequestDownloadAgentHelper::Download(cloud.uri, range, userData);
}

void ABDownloadAgentHelper::Reset() {
    EngineWebRequestDownloadAgentHelper::Reset();
    m_ABResName.clear();
    m_CanFireCompleteEvent = true;
}

void ABDownloadAgentHelper::ForceStopDownload() {
    if (IsTransferring()) {
        ZellDebug::Log("强制终止 '{0}' 下载", m_ABResName);
        DownloadAgentHelperError.Raise({false, kForcedStop});
    }
}

void ABDownloadAgentHelper::InvokeCompleteCallback() {
    if (IsTransferred()) {
        RaiseComplete();
    }
}

void ABDownloadAgentHelper::OnTransferred() {
    if (!IsABAsset()) {
        RaiseComplete();
    } else if (m_CanFireCompleteEvent) {
        GameFacade::Event()->Fire(MsgEvent::Download::DownloadFinally, this,
                                  ZellStage::Runtime::DownloadFinallyEventArgs{m_ABResName});
    }
}

} // namespace GM
