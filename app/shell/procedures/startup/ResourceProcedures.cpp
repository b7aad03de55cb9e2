/*
 * Takes start-up from the splash to either the preload or the resource update, one short procedure
 * after another. Each step starts its work in OnEnter, lets a callback note the result in a
 * member, and changes state from OnUpdate once that member is set. The version list step uses up
 * numbers left in the state machine's data, and the check after it decides by the count of
 * outdated resources. Where a step fails, its member stays unset, so it keeps waiting while its
 * dialog is open.
 */
#include "app/shell/procedures/startup/ResourceProcedures.h"

#include "app/shell/procedures/home/RestartDialog.h"
#include "app/shell/procedures/startup/CheckVersionProcedure.h"
#include "app/shell/procedures/startup/PreloadProcedure.h"
#include "app/shell/procedures/startup/UpdateResourcesProcedure.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

using namespace ZellFramework;

void SplashProcedure::OnEnter() {
    ZellDebug::Log("Pro >> Splash...");
}

void SplashProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Asked first, so editor mode goes straight to the preload whatever the resource mode is.
    // Package mode reads its own list, and any other mode goes through the version check.
    if (GameFacade::Facade()->EditorResourceMode()) {
        ChangeState<PreloadProcedure>();
    } else if (GameFacade::Resource()->ResourceMode() == ResourceMode::Package) {
        ChangeState<InitResourcesProcedure>();
    } else {
        ChangeState<CheckVersionProcedure>();
    }
}

void InitResourcesProcedure::OnEnter() {
    ZellDebug::Log("Pro >> InitResources...");
    // Cleared before the request, because a callback that ran during the call would otherwise have
    // its result wiped.
    m_InitResourcesComplete = false;
    GameFacade::Resource()->InitResources({this, [this] { m_InitResourcesComplete = true; }});
}

void InitResourcesProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_InitResourcesComplete) {
        ChangeState<PreloadProcedure>();
    }
}

void UpdateVersionProcedure::OnEnter() {
    CompleteDownloadsAtOnce();
    ZellDebug::Log("Pro >> UpdateVersion...");
    m_UpdateVersionComplete = false;
    // Reads a value and removes it, so each of the four numbers can be taken once per version
    // check. The compiler may evaluate the arguments below in any order, which does no harm as
    // each call takes a different key.
    const auto take = [this](std::string_view name) {
        const int value = performFsm->GetValue<VarInt32>(name);
        performFsm->RemoveData(name);
        return value;
    };
    const auto onSuccess = [this](const std::string&, const std::string&) { m_UpdateVersionComplete = true; };
    // The download agents fetch the list from where the cloud resource map puts it, not from the address that the
    // resource manager built and hands back here; the line names the one that was asked.
    const auto onFailure = [this](const std::string& uri, const std::string& message) {
        ZellDebug::LogWarning("从 '{0}' 更新版本列表失败: '{1}'", GMUtility::AB::GetCloudUri(uri).uri, message);
        m_Dialog.Offer(RestartTexts::kUnreadable);
    };
    GameFacade::Resource()->UpdateVersionList(take(kVersionListLength), take(kVersionListHashCode),
                                              take(kVersionListCompressedLength), take(kVersionListCompressedHashCode),
                                              UpdateVersionListCallbacks({this, onSuccess}, {this, onFailure}));
}

void UpdateVersionProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_UpdateVersionComplete) {
        ChangeState<CheckResourcesProcedure>();
    }
}

void UpdateVersionProcedure::OnLeave(bool isShutdown) {
    // Closes the dialog on every way out, so that none outlasts the procedure that offered it.
    m_Dialog.Dismiss();
    ListeningProcedure::OnLeave(isShutdown);
}

void CheckResourcesProcedure::OnEnter() {
    ZellDebug::Log("Pro >> CheckResources...");
    // Must come before the check, since OnChecked may fill it while CheckResources is still
    // running.
    m_UpdateResourceCount.reset();
    try {
        GameFacade::Resource()->CheckResources({this, &CheckResourcesProcedure::OnChecked});
    } catch (const std::exception& error) {
        // A list that was just downloaded is read at once, so what is wrong with it comes here.
        ZellDebug::LogError(">>>>资源校验失败 '{0}'", error);
        m_Dialog.Offer(RestartTexts::kUnreadable);
    }
}

void CheckResourcesProcedure::OnLeave(bool isShutdown) {
    m_Dialog.Dismiss();
    BaseProcedure::OnLeave(isShutdown);
}

void CheckResourcesProcedure::OnChecked(int /*movedCount*/, int /*removedCount*/, int updateCount,
                                        std::int64_t totalLength, std::int64_t totalCompressedLength) {
    using ZellStage::Runtime::ZellTools::GetFileSize;
    m_UpdateResourceCount = updateCount;
    ZellDebug::Log(">>>>资源校验完成,整体需要更新的资源数 '{0}' , 压缩后大小 '{1}', 非压缩大小 '{2}'.", updateCount,
                   GetFileSize(totalCompressedLength), GetFileSize(totalLength));
}

void CheckResourcesProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // None and zero differ here: none means that the check has not ended, or has failed, and the
    // procedure waits; 0 means that nothing is outdated and leads to the preload; 3 would lead to
    // the update.
    if (!m_UpdateResourceCount) {
        return;
    }
    // Set on both paths, before the state changes.
    performFsm->SetData<VarBool>(GMConstant::FsmData_HasCheckRes, true);
    if (*m_UpdateResourceCount > 0) {
        ChangeState<UpdateResourcesProcedure>();
    } else {
        ChangeState<PreloadProcedure>();
    }
}

} // namespace GM
