#pragma once

#include "app/shell/procedures/experience/ConfigLoad.h"
#include "app/shell/services/ChangeSceneHelper.h"
#include "app/shell/services/update/UpdateResHelper.h"

namespace GM {

/// What happens behind an experience's title page: its groups are updated one by one, its texts are read, and its
/// first scene is loaded. A text that fails holds nothing up; any other failure ends the work with a line that says so.
class ExperienceLoader final : public Base::Object {
public:
    struct Plan {
        std::string logName;      ///< "EditDrum"
        std::string resourceName; ///< What the visitor is told is being updated.
        std::vector<std::string> groupNames;
        Base::Delegate<void(ConfigLoad&)> readTexts;
        int sceneId = 0; ///< In the "Scene" table.
        /// Asked once the scene has loaded; false makes that a failure after all.
        Base::Delegate<bool()> acceptScene = [] { return true; };
        /// The loading line, empty at the end.
        Base::Delegate<void(std::string_view)> showStatus;
        Base::Action ready;
    };

    void Start(Plan plan);
    /// Once a tick.
    void Update();
    /// Also aborts the downloads that are running. Safe while the app shuts down.
    void Stop();

    /// The experience must not be left meanwhile.
    [[nodiscard]] bool IsLoadingScene() const { return m_SceneSwitch && m_SceneSwitch->IsLoading(); }

private:
    void OnGroupUpdated(const std::string& groupName, bool success);
    void UpdateGroup(const std::string& groupName);
    void LoadScene();
    void OnSceneLoaded(bool success);

    Plan m_Plan;
    std::unique_ptr<UpdateResHelper> m_Updater;
    std::optional<ConfigLoad> m_Texts; ///< While they are being read.
    std::unique_ptr<ChangeSceneHelper> m_SceneSwitch;
};

} // namespace GM
