/*
 * Works through the battles' resource groups and reports each one's state through Changed. Start
 * sorts the groups into waiting, done and failed, and OnGroupEnded then makes a pass over them all
 * that reports and starts what it can. Each ended download leads to another such pass, which keeps
 * the queue going until nothing waits or Stop is called.
 */
#include "app/battle/states/BattleDownloads.h"

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

using enum DownloadTaskStatus;

void BattleDownloads::Start(XJBattleProcedure& procedure) {
    if (!ExperienceResources::AreDownloaded()) {
        // Here the battles are all reported as ready and m_Procedure is not set, so a later Stop
        // has nothing to close.
        for (int battle = 0; battle < XJBattleProcedure::kBattleCount; ++battle) {
            Changed.Raise(battle, 1, "");
        }
        return;
    }
    m_Procedure = &procedure;
    // A group whose files are still held from before would count as missing, and never arrive again.
    procedure.CloseResUpdateHelper();
    ExperienceResources::StoreHeldDownloads();
    m_HasDownloadRes = false;
    m_IsDiskFull = false;
    for (int battle = 0; battle < XJBattleProcedure::kBattleCount; ++battle) {
        const auto* group = GameFacade::Resource()->GetResourceGroup(XJBattleProcedure::GroupOfBattle(battle));
        // A group that is not known fails at once; one at 0.6 waits, and one at 1 is done.
        m_Status[battle] = group == nullptr ? Error : group->Progress() < 1 ? Todo : Done;
    }
    // The pass that follows an ended download also gives the first reports and starts the first
    // download.
    OnGroupEnded("", true);
}

void BattleDownloads::Stop() {
    m_HasDownloadRes = false;
    // The pointer is emptied before the closing calls, so a second Stop skips them.
    if (const auto procedure = std::exchange(m_Procedure, nullptr)) {
        procedure->CloseResUpdateHelper();
        ExperienceResources::StopRunningDownloads();
    }
}

void BattleDownloads::OnGroupEnded(const std::string& groupName, bool success) {
    // The ended updater is closed before the loop asks for a new one for the next waiting battle.
    m_Procedure->CloseResUpdateHelper();
    for (int battle = 0; battle < XJBattleProcedure::kBattleCount; ++battle) {
        if (groupName == XJBattleProcedure::GroupOfBattle(battle)) {
            m_Status[battle] = success ? Done : Error;
            GroupEnded.Raise();
        }
        // Once the disk is full, waiting battles fail without being tried. The flag holds until
        // the next Start.
        if (m_Status[battle] == Todo && m_IsDiskFull) {
            m_Status[battle] = Error;
        }
        // A battle in the state Doing matches none of these cases, since Download sends its
        // reports. Finished ones are reported again on each pass, so a listener has to bear
        // repeats.
        if (m_Status[battle] == Error) {
            Changed.Raise(battle, 0, "下载失败");
        } else if (m_Status[battle] == Done) {
            Changed.Raise(battle, 1, "");
        } else if (m_Status[battle] == Todo) {
            Changed.Raise(battle, 0, "等待下载");
            if (AsyncUpdateResHelper* updater = m_Procedure->CreateResUpdateHelper()) {
                Download(battle, *updater);
            }
        }
    }
}

void BattleDownloads::Download(int battle, AsyncUpdateResHelper& updater) {
    m_Status[battle] = Doing;
    Changed.Raise(battle, 0, Base::Format("正在下载 {0:P0}", 0));
    updater.ResUpdateChanged.Add(this, [this, battle](const auto&, const std::string& sizes, float progress) {
        Changed.Raise(battle, progress, Base::Format("正在下载 {1:P0}\n{0}", sizes, progress));
    });
    // The cause is read before OnGroupEnded closes the updater.
    const auto ended = [this, &updater](const std::string& groupName, bool success) {
        m_IsDiskFull |= !success && updater.FoundDiskFull();
        OnGroupEnded(groupName, success);
    };
    updater.ResUpdateComplete.Add(this, ended);
    updater.AllResDownloadComplete.Add(this, ended);
    updater.ResDownloadFinally.Add(this, [this](IABDownload&) { m_HasDownloadRes = true; });
    // Started last, so that the handlers are in place for whatever it reports.
    updater.StartUpdateResources(XJBattleProcedure::GroupOfBattle(battle));
}

} // namespace GM
