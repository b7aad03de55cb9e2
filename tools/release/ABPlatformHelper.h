#pragma once

#include "tools/release/Publication.h"
#include "tools/release/ServerStateFetch.h"

namespace Engine::UI {
class Dropdown;
class Text;
class Toggle;
} // namespace Engine::UI

namespace GM {

class ABUploadCloudPanel;

/// One platform's row of the release panel: what to compare the target version with, and what then has to be uploaded.
class ABPlatformHelper final : public Engine::Component {
public:
    enum class Outcome { None, Registered, Failed };

    void Init(const std::string& platformName, const std::string& targetVersion);

    /// Publishes the platform, and tells the panel when that has ended, which may be at once.
    void StartUpdateAB();

    [[nodiscard]] const std::string& HelperPlatform() const { return helperPlatform; }
    /// Whether it is shown and ticked.
    [[nodiscard]] bool IsOn() const;
    /// Of the latest StartUpdateAB; None while that is under way.
    [[nodiscard]] Outcome LastOutcome() const { return m_Outcome; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSourceVersionChange(int index);
    void CompareWithServer();
    void ShowComparison();
    void Show(const std::string& summary, std::string_view detailLabel, bool canUpload);
    void OnShowABInfoBtnClick();
    void OnFetchEnded(const std::string& error);
    void OnPublicationEnded(const std::string& error);

    Base::Ref<ABUploadCloudPanel> m_ABUploadCloudPanel;
    Base::Ref<Engine::UI::Toggle> toggle_Platform;
    Base::Ref<Engine::UI::Dropdown> dropdown_SourceVersion;
    Base::Ref<Engine::UI::Text> text_UpdateCount;
    Base::Ref<Engine::UI::Text> text_LatestVersion;

    std::string helperPlatform;
    std::string currentSourceVersion;
    std::string currentTargetVersion;
    /// The changed names, by source version. No value where the comparison failed.
    std::map<std::string, std::optional<ABComp::Names>> dict_UpdateInfo;

    std::unique_ptr<ServerStateFetch> m_Fetch;
    std::unique_ptr<Publication> m_Publication;
    Outcome m_Outcome = Outcome::None;
};

} // namespace GM
