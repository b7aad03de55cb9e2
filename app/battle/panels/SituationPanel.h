#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace GM {

class ButtonExtension;
class ZellDropdown;

/// The controls over the sand table: three lists of points, play and pause, the five battles and the legend.
/// It decides nothing. Its handlers are dropped, and its lists emptied, when it closes.
class SituationPanel final : public BaseCanvasPanel {
public:
    /// With the option's index. The panel then takes no input until CloseMask.
    Base::Signal<int> SelectScenePoint;
    Base::Signal<int> SelectTimePoint;
    Base::Signal<int> SelectArmyPoint;
    /// With the battle's index.
    Base::Signal<int> RestoreScene;
    Base::Signal<> ReturnHomeWeb;
    /// True asks to play.
    Base::Signal<bool> PlayOrPauseTimeline;

    void InitSceneDropdown(const std::vector<std::string>& options);
    void InitTimeDropdown(const std::vector<std::string>& options);
    void InitArmyDropdown(const std::vector<std::string>& options);
    void SetPlayOrPauseBtn(bool waitToPlay);
    void CloseMask();

    /// Below 1 the battle's button is off and shows the line. A bad index changes nothing.
    void RefreshLoadingInfo(int index, float progress, std::string_view content);

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    struct BattleButton {
        Base::Ref<Engine::UI::Button> button;
        Base::Ref<Engine::SceneObject> loadingInfo;
        Base::Ref<Engine::UI::Text> loadingText;
    };

    void OnCreate() override;
    ZellDropdown* BindDropdown(std::string_view path, Base::Signal<int>& chosen);
    void BindBattleList();
    void CloseDropdownsBut(const ZellDropdown* kept);
    void HideOverlays();

    Base::Ref<ZellDropdown> m_SceneDropdown;
    Base::Ref<ZellDropdown> m_TimeDropdown;
    Base::Ref<ZellDropdown> m_ArmyDropdown;
    Base::Ref<ButtonExtension> m_PlayOrPause;
    Base::Ref<Engine::SceneObject> m_SceneList;
    Base::Ref<Engine::SceneObject> m_Mask;
    Base::Ref<Engine::SceneObject> m_Legend;
    std::vector<BattleButton> m_Battles;
    bool m_PlayTimeline = false; ///< As far as the panel knows.
};

} // namespace GM
