#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace GM {

class BtnToggleController;
class ButtonExtension;
class ScrollTextTool;

/// The controls in a battle's scene, as four pages of which one shows: the introduction, the view points, and two tips.
/// Its handlers and view-point buttons go when it closes.
class BattlePanel final : public BaseCanvasPanel {
public:
    Base::Signal<> BackToSituation;
    /// From 0.
    Base::Signal<int> SelectViewPoint;
    /// True asks for the narration to play.
    Base::Signal<bool> PlayOrPauseIntroduce;

    /// The next two, and then shows the introduction.
    void InitViewPoints(int camPointsCount, int battleIndex, std::string_view title, std::string_view introduce);
    void InitCameraPoints(int camPoints);
    /// Also asks for the narration.
    void InitIntroduce(int battleIndex, std::string_view title, std::string_view introduce);

    /// Scrolls the introduction along with the narration; see ScrollTextTool::Play.
    void PlayScrollText(float playTime, float delayToStart, float endTime);
    void OnSelectViewPoint(int index) { SelectViewPoint.Raise(index); }

    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;
    void BindPages();
    void ToggleNarration();

    Base::Ref<Engine::SceneObject> m_IntroducePage;
    Base::Ref<Engine::SceneObject> m_PointTemplate;
    Base::Ref<BtnToggleController> m_Points;
    std::vector<Base::Ref<Engine::SceneObject>> m_Pictures; ///< One for each battle.
    Base::Ref<Engine::UI::Text> m_Title;
    Base::Ref<Engine::UI::Text> m_Content;
    Base::Ref<ScrollTextTool> m_ScrollText;
    Base::Ref<ButtonExtension> m_PlayOrPause;
    bool m_PlayIntroduce = false;
};

} // namespace GM
