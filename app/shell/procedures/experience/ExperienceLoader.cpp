/*
 * Runs as a chain of callbacks: each finished group leads back to the readiness check, which picks
 * the next incomplete group or, once none is left, starts the texts. The step from the texts to
 * the scene is polled instead, so the work stands still there unless Update keeps being called.
 * Stop drops the helpers at whatever stage they are.
 */
#include "app/shell/procedures/experience/ExperienceLoader.h"

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/update/LackOfRoom.h"

namespace GM {

void ExperienceLoader::Start(Plan plan) {
    m_Plan = std::move(plan);
    // Enters the loop as if a group had just succeeded, so that the first check takes the same
    // path as the later ones.
    OnGroupUpdated("", true);
}

void ExperienceLoader::OnGroupUpdated(const std::string& /*groupName*/, bool success) {
    using enum ExperienceResources::Readiness;
    // A failed update becomes Unknown without a new check, so the group is not tried again.
    const auto readiness = success ? ExperienceResources::Check(m_Plan.groupNames, m_Plan.logName) : Unknown;
    if (readiness == Unknown) {
        m_Plan.showStatus(m_Updater && m_Updater->FoundDiskFull()
                              ? Base::Format("更新{0}资源失败: {1}, {2}", m_Plan.resourceName, kLackOfRoom, kMakeRoom)
                              : Base::Format("更新{0}资源失败", m_Plan.resourceName));
        // Files of the group that were still on their way would go on reporting progress over that line.
        ExperienceResources::Dismiss(m_Updater);
    } else if (readiness == Incomplete) {
        // The dereference holds because Check answers Incomplete only when this same search has
        // found a group.
        UpdateGroup(*ExperienceResources::FirstIncompleteGroup(m_Plan.groupNames));
    } else {
        m_Plan.showStatus("正在预加载资源 ");
        m_Plan.readTexts(m_Texts.emplace());
    }
}

void ExperienceLoader::UpdateGroup(const std::string& groupName) {
    // The old updater may be the one whose completion signal is running now, so it is dismissed
    // and not destroyed on the spot.
    ExperienceResources::Dismiss(m_Updater);
    m_Updater = std::make_unique<UpdateResHelper>();
    m_Updater->ResUpdateChanged.Add(this, [this](const auto&, const std::string& sizes, float progress) {
        m_Plan.showStatus(Base::Format("正在更新{0}资源({1}){2:P0}", m_Plan.resourceName, sizes, progress));
    });
    m_Updater->ResUpdateComplete.Add(this, &ExperienceLoader::OnGroupUpdated);
    m_Updater->ResDownloadFinally.Add([](IABDownload& download) { download.InvokeCompleteCallback(); });
    m_Updater->StartUpdateResources(groupName);
}

void ExperienceLoader::Update() {
    if (m_Texts && m_Texts->HasEnded()) {
        ZellDebug::Log("{0}资源预加载完成", m_Plan.logName);
        // Dropped before the scene is loaded; otherwise the next tick would find the texts ended
        // again and start a second load.
        m_Texts.reset();
        LoadScene();
    }
}

void ExperienceLoader::LoadScene() {
    const auto scene = ExperienceResources::SceneOfRow(m_Plan.sceneId);
    if (!scene) {
        OnSceneLoaded(false);
        return;
    }
    const auto showing = [this](std::string_view line) {
        // Keeps a view and no copy of the line, so callers must pass text that lives on, as the
        // literals below do.
        return [this, line](float progress) { m_Plan.showStatus(Base::Format(line, progress)); };
    };
    m_SceneSwitch = std::make_unique<ChangeSceneHelper>();
    m_SceneSwitch->LoadSceneChanged.Add(this, showing("正在构建互动场景 {0:P0}"));
    m_SceneSwitch->LoadSceneDependencyAsset.Add(this, showing("正在预加载互动场景资源{0:P0}"));
    m_SceneSwitch->LoadSceneComplete.Add(this, &ExperienceLoader::OnSceneLoaded);
    m_SceneSwitch->LoadScene(GMUtility::Asset::GetSceneAsset(*scene));
}

void ExperienceLoader::OnSceneLoaded(bool success) {
    if (success && m_Plan.acceptScene()) {
        m_Plan.showStatus("");
        m_Plan.ready();
    } else {
        m_Plan.showStatus("互动场景构建失败");
    }
}

void ExperienceLoader::Stop() {
    m_Texts.reset();
    ExperienceResources::Dismiss(m_Updater);
    ExperienceResources::StopRunningDownloads();
    ExperienceResources::Dismiss(m_SceneSwitch);
}

} // namespace GM
