#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {
class Button;
class Dropdown;
} // namespace Engine::UI

namespace GM {

class ABPlatformHelper;

/// The release tool's one screen: a target version, a row for each of its platforms, and the upload button. It quits
/// the program once every ticked platform is published; after a failure it stays, for another try.
class ABUploadCloudPanel final : public Engine::Component {
public:
    static constexpr std::string_view kNoProgramName = "<color=#ff0000>请设置要打包的项目名</color>";

    /// Covers the screen while work is under way, and clears the last error. An empty text lifts the cover.
    void ShowMask(std::string_view content);
    void ResetBtns() { ShowMask({}); }
    void ShowUpdateABInfo(const std::vector<std::string>& names);
    void ShowError(std::string_view error);

    /// A row calls these when its tick changes, and when its upload has ended either way.
    void JudgeSomeOneUsedHelperIsOn();
    void HelperUploadComplete(const ABPlatformHelper& helper);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnTargetVersionChange(int index);
    void OnUploadCloudResMap();
    void SetText(std::string_view path, std::string_view text);
    [[nodiscard]] std::vector<ABPlatformHelper*> TickedRows() const;

    Base::Ref<Engine::UI::Button> btn_UpLoadCloudResMap;
    Base::Ref<Engine::UI::Dropdown> dropdown_TargetVersion;
    std::vector<Base::Ref<ABPlatformHelper>> list_PlatforHelper;
    /// The rows of this press that have not ended yet.
    std::vector<const ABPlatformHelper*> m_Uploading;
};

} // namespace GM
