/*
 * Shows the story's pages as child panels and passes the clicks on their buttons to whoever
 * listens to its signals. The "go on" button lies outside the pages, so each change of page has to
 * set it as well. Closing the panel drops the listeners, the pending delayed calls and the pulse,
 * so a caller has to subscribe again for the next showing.
 */
#include "app/drum/panels/StoryPanel.h"

#include "app/drum/panels/ClickSound.h"
#include "app/drum/panels/Pictures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kPages[] = {"bg/step1_start", "bg/step2_previous", "bg/step3",
                                       "bg/step4_name",  "bg/ozhu5_jiaozhu",  "bg/step6"};
constexpr std::string_view kGoOnButton = "bg/Button_GoOn";
constexpr float kSmeltingSeconds = 9;

} // namespace

void StoryPanel::OnCreate() {
    ForwardClick(*this, "bg/step1_start/Button_Start", ClickStart);
    ForwardClick(*this, "bg/step4_name/Button_AddStamp", ClickAddStamp);
    ForwardClick(*this, "bg/step6/Button_NamedDrum", ClickNamedDrum);
    ForwardClick(*this, kGoOnButton, ClickGoOn);
    // Pages are numbered from 1, so this runs from 1 to 6 and not from 0.
    for (int number = 1; number <= std::ssize(kPages); ++number) {
        ZellStage::Runtime::ZellUtilityExtension::TableText(*RequireInside<UI::Text>(Page(number), "main"));
        AddChildPanel(&Page(number));
    }
    CloseAllChildPanel();
    SetGoOnBtn(false);
}

SceneObject& StoryPanel::Page(int number) const {
    // Page 1 is kPages[0] and page 6 is kPages[5]. The number must lie between 1 and 6, as it is
    // used as an index directly.
    return Owner().Require(kPages[number - 1]);
}

void StoryPanel::ShowPage(int number, bool goOn) {
    OpenChildPanel(&Page(number), true);
    SetGoOnBtn(goOn);
}

void StoryPanel::ShowStep5() {
    ShowPage(5, false);
    // The page opens with the button off, and this turns it on nine seconds later. OnExit cancels
    // the call if the panel closes sooner.
    CallLater(kSmeltingSeconds, [this] { SetGoOnBtn(true); });
}

void StoryPanel::SetPicture(int page, const Picture& texture) {
    ShowPicture(*this, *RequireInside<UI::RawImage>(Page(page), "main"), texture);
}

UI::RectTransform& StoryPanel::GetCaptureArea(const Rect& rect) {
    auto& area = *Owner().Require<UI::RectTransform>("bg/CaptureArea");
    // An all-zero rectangle leaves the area with the size and position it already had.
    if (rect != Rect{}) {
        area.SetSize(rect.Size());
        area.Owner().SetLocalPosition({rect.Min(), 0});
    }
    return area;
}

void StoryPanel::SetGoOnBtn(bool isOn) {
    // Ends the old pulse in both cases. Otherwise a second call with true would leave two tweens
    // driving the same alpha, and a call with false would leave one running on a hidden button.
    m_Pulse.Kill();
    SceneObject& button = Owner().Require(kGoOnButton);
    if (isOn) {
        EnableUI(&button);
        m_Pulse = Tween::Start({.from = 1, .to = 0, .easing = Easing::In, .wrap = Tween::kYoyo},
                               {button.Require<UI::CanvasGroup>(), &UI::CanvasGroup::SetAlpha});
    } else {
        DisableUI(&button);
    }
}

void StoryPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    CloseAllChildPanel();
}

void StoryPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    ClearAll(ClickStart, ClickGoOn, ClickAddStamp, ClickNamedDrum);
    // Without this, the call made by ShowStep5 could turn the button on again after the panel has
    // closed.
    CancelDelayedCalls();
    SetGoOnBtn(false);
}

} // namespace GM
