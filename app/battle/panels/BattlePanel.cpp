/*
 * Drives the four pages of a battle's controls and passes the visitor's choices on as signals.
 * OnCreate finds the parts and links the pages once; InitViewPoints then fills them for one
 * battle. The narration itself plays elsewhere: the panel asks for it by signal, and its owner
 * answers with PlayScrollText once the timing is known. m_PlayIntroduce remembers what the visitor
 * wants in between.
 */
#include "app/battle/panels/BattlePanel.h"

#include "app/ui/panels/PanelParts.h"
#include "app/ui/widgets/BtnToggleController.h"
#include "app/ui/widgets/ButtonExtension.h"
#include "app/ui/widgets/ScrollTextTool.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

using namespace Engine;

void BattlePanel::OnCreate() {
    // The order of the children matters, as InitIntroduce picks a picture by the battle's index.
    for (UI::RawImage* picture : Owner().Require("IntroducePanel/main/images").FindAllInChildren<UI::RawImage>()) {
        m_Pictures.emplace_back(&picture->Owner());
        DisableUI(&picture->Owner());
    }
    m_Title = RequireInside<UI::Text>(Owner(), "IntroducePanel/main/titlebg");
    m_Content = Owner().Require<UI::Text>("IntroducePanel/main/scroll_Introduce/Viewport/Text_Introduce");
    m_ScrollText = Owner().Require<ScrollTextTool>("IntroducePanel/main/scroll_Introduce");
    m_PointTemplate = &Owner().Require("SafeArea/MainPanel/points/Button_Point");
    // The template stays hidden and only its copies are switched on, so it never shows as an extra
    // point.
    m_PointTemplate->SetActive(false);
    m_Points = m_PointTemplate->FindInParents<BtnToggleController>();

    OnClick(*this, "SafeArea/MainPanel/Button_Return", [this] { BackToSituation.Raise(); });
    m_PlayOrPause = Owner().Require<ButtonExtension>("SafeArea/MainPanel/Button_PlayOrPause");
    m_PlayOrPause->OnClick.Add(this, &BattlePanel::ToggleNarration);
    BindPages();
}

void BattlePanel::BindPages() {
    for (const char* page : {"SafeArea/MainPanel", "TipPanel1", "TipPanel2", "IntroducePanel"}) {
        AddChildPanel(&Owner().Require(page));
    }
    constexpr std::pair<const char*, const char*> kButtonsAndPages[] = {
        {"TipPanel1", "TipPanel2"},
        {"TipPanel2", "SafeArea/MainPanel"},
        {"SafeArea/MainPanel/Button_OpenIntroduce", "IntroducePanel"},
        {"SafeArea/MainPanel/Button_OpenTip", "TipPanel1"},
        {"IntroducePanel/Button_Hide", "SafeArea/MainPanel"},
    };
    for (const auto& link : kButtonsAndPages) {
        // The page's name is copied into the handler because the table is local and gone by the
        // time of a click. The literal that it points to lasts.
        OnClick(*this, link.first, [this, page = link.second] { OpenChildPanel(&Owner().Require(page), true); });
    }
    m_IntroducePage = &Owner().Require("IntroducePanel");
    CloseAllChildPanel();
    OpenChildPanel(m_IntroducePage, true);
}

void BattlePanel::InitViewPoints(int camPointsCount, int battleIndex, std::string_view title,
                                 std::string_view introduce) {
    InitCameraPoints(camPointsCount);
    InitIntroduce(battleIndex, title, introduce);
    OpenChildPanel(m_IntroducePage, true);
}

void BattlePanel::InitCameraPoints(int camPoints) {
    // Removes the buttons of an earlier call, so that calling this twice does not add up.
    m_Points->Clear();
    for (int number = 1; number <= camPoints; ++number) {
        SceneObject& button = *Instantiate(*m_PointTemplate, m_PointTemplate->Parent());
        // Labels count from 1, while SelectViewPoint counts from 0: the button labelled 3 reports
        // 2.
        RequireInside<UI::Text>(button, "")->SetText(Base::Format("观测点{0}", number));
        button.SetActive(true);
    }
    m_Points->beClick.Add(this, &BattlePanel::OnSelectViewPoint);
    m_Points->Init();
}

void BattlePanel::InitIntroduce(int battleIndex, std::string_view title, std::string_view introduce) {
    // An index without a picture leaves the pictures as they are; the title and text still change.
    if (battleIndex >= 0 && battleIndex < std::ssize(m_Pictures)) {
        for (int i = 0; i < std::ssize(m_Pictures); ++i) {
            i == battleIndex ? EnableUI(m_Pictures[i]) : DisableUI(m_Pictures[i]);
        }
    }
    m_Title->SetText(title);
    ZellStage::Runtime::ZellUtilityExtension::TableText(*m_Content, introduce);
    m_ScrollText->Init();
    // Set before the signal, so that a handler which calls PlayScrollText straight away does not
    // find it paused.
    m_PlayIntroduce = true;
    PlayOrPauseIntroduce.Raise(true);
}

void BattlePanel::PlayScrollText(float playTime, float delayToStart, float endTime) {
    // Starts even when the visitor has paused, so that the timing is in place for ToggleNarration
    // to resume.
    m_ScrollText->Play(playTime, delayToStart, endTime);
    if (!m_PlayIntroduce) { // Paused while the narration was loading.
        m_ScrollText->Pause();
    }
}

void BattlePanel::ToggleNarration() {
    m_PlayIntroduce = !m_PlayIntroduce;
    m_PlayIntroduce ? m_ScrollText->Resume() : m_ScrollText->Pause();
    PlayOrPauseIntroduce.Raise(m_PlayIntroduce);
}

void BattlePanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    m_Points->Clear();
    // Whoever opens the panel adds handlers anew. Left in place, the old ones would be raised as
    // well the next time.
    BackToSituation.Clear();
    SelectViewPoint.Clear();
    PlayOrPauseIntroduce.Clear();
    m_PlayOrPause->ResetExtension();
}

} // namespace GM
