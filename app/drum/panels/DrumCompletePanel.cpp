/*
 * Moves between the finished drum's page and its poster, and turns button taps into signals for a
 * listener. Opening the poster raises ClickShare with its rectangle; saving puts the mask on and
 * raises ClickSavePic, and the listener must answer with SetSavePicState to lift it.
 * UpdateDrumData fills both pages at once. OnEnter restores the first-visit flag, the pages and
 * their contents, because an instance can be opened again.
 */
#include "app/drum/panels/DrumCompletePanel.h"

#include "app/drum/panels/ClickSound.h"
#include "app/drum/panels/Pictures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kSaveButton = "share/Button_Save";
constexpr std::string_view kShareTip = "share/interactionTip";
constexpr std::string_view kDrumIndex = "share/sharePoster/lbIndex";

} // namespace

void DrumCompletePanel::OnCreate() {
    for (const char* page : {"complete", "experience", "educate", "share"}) {
        AddChildPanel(&Owner().Require(page));
    }
    OnSoundingClick(*this, "complete/Button_Share", [this] { OnShare(); });
    OnSoundingClick(*this, "complete/Button_Experience", [this] { OnExperience(); });
    ForwardClick(*this, "complete/btns/Button_Again", ClickAgain);
    ForwardClick(*this, "complete/btns/Button_Exit", ClickExit);
    OnSoundingClick(*this, "share/Button_Return", [this] {
        // The page is switched before the signal, so a listener finds the first page open.
        OpenPage("complete");
        ClickReturn.Raise();
    });
    OnSoundingClick(*this, kSaveButton, [this] {
        // The mask goes on first, so a second tap cannot start another save while one is running.
        SetMask(true);
        ClickSavePic.Raise();
    });
    ShowPart("share/PosterQRCode", false);
    ShowPart("share/testPoster", false);
}

void DrumCompletePanel::OnShare() {
    OpenPage("share");
    // Undoes what a successful save left behind: its message and the hidden button.
    SetText(kShareTip, "");
    ShowPart(kSaveButton, true);
    ClickShare.Raise(*Owner().Require<UI::RectTransform>("share/sharePoster"));
}

void DrumCompletePanel::OnExperience() {
    OpenPage("experience");
    // True once per opening, until OnEnter sets it again; later visits skip the teaching page.
    if (std::exchange(m_IsFirst, false)) {
        OpenChildPanel(&Owner().Require("educate"), false);
    }
    ClickExperience.Raise();
}

void DrumCompletePanel::UpdateDrumData(const Picture& mainTex, const Picture& stampTex, const Picture& selfstamp,
                                       std::string_view drumName) {
    const auto show = [this](std::string_view path, const Picture& texture) {
        ShowPicture(*this, *Owner().Require<UI::RawImage>(path), texture);
    };
    show("complete/main/drum/Image", mainTex);
    show("share/sharePoster/main/RawImage_Rrum", mainTex);
    show("share/sharePoster/stampmask/stamp", stampTex);
    show("share/sharePoster/outline/stamp", selfstamp);
    SetText("complete/main/Text_Name", drumName);
    SetText("share/sharePoster/main/Text_Name", drumName);
}

void DrumCompletePanel::InitDrumComplete(int index) {
    SetText(kDrumIndex, std::to_string(index));
}

void DrumCompletePanel::SetSavePicState(bool saveSuccess) {
    // After a failure the button stays, so the player can try again; after a success it is gone
    // until OnShare shows it.
    if (saveSuccess) {
        SetText(kShareTip, "已为你保存到系统相册,请到朋友圈选择分享!");
        ShowPart(kSaveButton, false);
    }
    // On both outcomes, or the panel would stay blocked.
    SetMask(false);
}

void DrumCompletePanel::SetPosterRQCodeTexture(const Picture& picture) {
    Owner().Require<UI::RawImage>("share/testPoster")->SetTexture(picture);
}

void DrumCompletePanel::ShowPart(std::string_view path, bool shown) {
    shown ? EnableUI(&Owner().Require(path)) : DisableUI(&Owner().Require(path));
}

void DrumCompletePanel::SetText(std::string_view path, std::string_view text) const {
    Owner().Require<UI::Text>(path)->SetText(text);
}

void DrumCompletePanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    m_IsFirst = true;
    CloseAllChildPanel();
    OpenPage("complete");
    SetMask(false);
    // This instance may have shown another visitor's drum.
    UpdateDrumData(nullptr, nullptr, nullptr, "");
    SetText(kDrumIndex, "");
}

void DrumCompletePanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    // Whoever opens the panel must add its handlers for each opening. Any left in place would be
    // called by the next visitor's taps.
    ClearAll(ClickShare, ClickSavePic, ClickReturn, ClickExperience, ClickAgain, ClickExit);
}

} // namespace GM
