#include "app/shell/procedures/startup/CheckVersionProcedure.h"

#include "app/shell/procedures/home/ForcedUpdate.h"
#include "app/shell/procedures/home/RestartDialog.h"
#include "app/shell/procedures/startup/ResourceProcedures.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "base/Text.h"
#include "framework/core/Version.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/ResourceComp.h"
#include "framework/resource/host/WebRequestComp.h"
#include "framework/resource/update/Verification.h"

namespace GM {

using namespace ZellFramework;
using namespace WebRequestExtension;

void CheckVersionProcedure::OnEnter() {
    ZellDebug::Log("Pro >> CheckVersion...");
    const auto events = GameFacade::Event();
    events->Register(MsgEvent::WebRequest::WebRequestSuccess, this, &CheckVersionProcedure::OnWebRequestSuccess);
    events->Register(MsgEvent::WebRequest::WebRequestFailure, this, &CheckVersionProcedure::OnWebRequestFailure);

    const CustomInfo& config = *GameFacade::CustomData()->Config();
    const std::string platform =
        (GameFacade::Resource()->UseTestABPath() ? "Test_" : "") + ZellStage::Runtime::ZellTools::GetPlatform();
    const Parameters request = {{"nonceStr", "xxxx"}, {"platform", platform}, {"program_name", config.ProgramName}};
    m_Step = Step::VersionAddress;
    m_RequestId = GameFacade::WebRequest()->AddWebRequest(
        config.ServiceUrl(config.GetVersionUrl), SignedBody(request, config.ProgramKey), kMaxRecordBytes, this);
}

void CheckVersionProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_Step != Step::Complete) {
        return;
    }
    if (!m_NeedUpdateVersion) {
        ChangeState<CheckResourcesProcedure>();
        return;
    }
    performFsm->SetData<VarInt32>(kVersionListLength, m_VersionInfo.VersionListLength);
    performFsm->SetData<VarInt32>(kVersionListHashCode, m_VersionInfo.VersionListHashCode);
    performFsm->SetData<VarInt32>(kVersionListCompressedLength, m_VersionInfo.VersionListCompressedLength);
    performFsm->SetData<VarInt32>(kVersionListCompressedHashCode, m_VersionInfo.VersionListCompressedHashCode);
    ChangeState<UpdateVersionProcedure>();
}

void CheckVersionProcedure::OnWebRequestSuccess(Base::Object* /*sender*/, const WebRequestSuccessEventArgs& e) {
    if (e.UserData != this || e.SerialId != m_RequestId) {
        return;
    }
    try {
        if (m_Step == Step::VersionAddress) {
            Fetch(Step::VersionFile, ReadReply(e.GetWebResponseBytes()), kMaxRecordBytes);
        } else if (m_Step == Step::VersionFile) {
            ReadVersionFile(e.GetWebResponseBytes());
        } else {
            ReadResourceMap(e.GetWebResponseBytes());
        }
    } catch (const std::exception& error) {
        ZellDebug::LogError(m_Step == Step::ResourceMap ? ">>>>解析云存储AB包下载映射表失败 '{0}'"
                                                        : ">>>>版本信息获取失败 '{0}'",
                            error);
        m_Dialog.Offer(RestartTexts::kUnreadable);
    }
}

void CheckVersionProcedure::OnWebRequestFailure(Base::Object* /*sender*/, const WebRequestFailureEventArgs& e) {
    if (e.UserData == this && e.SerialId == m_RequestId) {
        ZellDebug::LogError(m_Step == Step::VersionAddress ? ">>>>获取版本信息地址失败:{0}"
                            : m_Step == Step::VersionFile  ? ">>>>下载版本信息失败:{0}"
                                                           : ">>>>下载云存储资源映射表失败:{0}",
                            e.ErrorMessage);
        m_Dialog.Offer(RestartTexts::kUnreachable);
    }
}

void CheckVersionProcedure::OnLeave(bool isShutdown) {
    m_Dialog.Dismiss();
    ListeningProcedure::OnLeave(isShutdown);
}

void CheckVersionProcedure::Fetch(Step step, const std::string& address, std::size_t maxReplyBytes) {
    m_RequestId = GameFacade::WebRequest()->AddWebRequest(RequireWebAddress(address), maxReplyBytes, this);
    m_Step = step;
}

void CheckVersionProcedure::ReadVersionFile(Base::ByteView bytes) {
    m_VersionInfo = ReadJson<std::optional<VersionInfo>>(bytes).value_or(VersionInfo());
    const VersionInfo& info = m_VersionInfo;
    Require(!info.CloudResMapUri.empty(), "未解析出云存储映射表地址");
    ZellDebug::Log(">>>>最新版本 {0}({1}), 当前版本号 {2}({3}). 最新资源版本{4}_{5}.", info.LatestGameVersion,
                   info.InternalGameVersion, Version::GameVersion(), Version::InternalGameVersion(),
                   Base::Text::Replace(info.LatestGameVersion, ".", "_"), info.InternalResourceVersion);
    if (info.ForceUpdateGame) {
        ForcedUpdate::Offer(m_Dialog.Panel());
        return;
    }
    RequireVersionListFits({info.VersionListLength, info.VersionListHashCode, info.VersionListCompressedLength,
                            info.VersionListCompressedHashCode});
    Fetch(Step::ResourceMap, info.CloudResMapUri, kMaxResourceMapBytes);
    GameFacade::Resource()->SetUpdatePrefixUri(Utility::Path::GetRegularPath(info.CloudResMapUri));
}

void CheckVersionProcedure::ReadResourceMap(Base::ByteView bytes) {
    GMUtility::AB::CloudResMap() = ReadJson<std::vector<CloudResMapInfo>>(bytes, kMaxResourceMapValues);
    const VersionInfo& info = m_VersionInfo;
    m_NeedUpdateVersion =
        GameFacade::Resource()->CheckVersionList(info.InternalResourceVersion, info.VersionListLength,
                                                 info.VersionListHashCode) == CheckVersionListResult::NeedUpdate;
    m_Step = Step::Complete;
}

} // namespace GM
