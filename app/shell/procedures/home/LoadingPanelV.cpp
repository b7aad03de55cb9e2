#include "app/shell/procedures/home/LoadingPanelV.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Version.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kDialog = "Panel/DialogPanel2";
constexpr std::string_view kConfirm = "Panel/DialogPanel2/bg/btns2/Button_Comfirm";
constexpr std::string_view kCancel = "Panel/DialogPanel2/bg/btns2/Button_Cancel";
constexpr std::string_view kUpdate = "Panel/Button_Update";
constexpr std::string_view kReadPrivacy = "Panel/ReadPrivacy";

} // namespace

LoadingPanelV* LoadingPanelV::Create() {
    const Template* source = GameFacade::CustomData()->LoadingPanelVTemplate();
    if (source == nullptr) {
        return nullptr;
    }
    auto* panel = Instantiate(*source)->Require<LoadingPanelV>();
    panel->SetVersion(ZellFramework::Version::GameVersion());
    return panel;
}

void LoadingPanelV::OnCreate() {
    m_Dialog.Bind(Owner().Require(kDialog), "bg/Text_Title", "bg/Text_Message");
    for (const auto& button : {std::pair(DialogButton::Confirm, kConfirm), std::pair(DialogButton::Cancel, kCancel)}) {
        const DialogButton role = button.first;
        m_Dialog.AddButton(role, Owner(), button.second, {this, [this, role] { m_Dialog.ActionOf(role)(); }});
    }
    Owner().Require<UI::Button>(kUpdate)->Clicked.Add(this, [this] {
        Owner().Require(kUpdate).SetActive(false);
        m_OnClickUpdate();
    });
    for (UI::Button* button : Owner().Require(kReadPrivacy).FindAllInChildren<UI::Button>()) {
        button->Clicked.Add(this, [this] { ClickReadPaivacy(); });
    }
    ShowDialog(false);
    Owner().Require(kUpdate).SetActive(false);
    SetReadPrivacy(false);
}

void LoadingPanelV::SetProgress(float progress, std::string_view description) {
    Owner().Require<UI::Image>("Panel/circle/circle_Progress")->SetFillAmount(progress);
    Owner().Require<UI::Text>("Panel/circle/Text_Description")->SetText(description);
}

void LoadingPanelV::SetProgress(float progress) {
    SetProgress(progress, Base::Format("{0:P0}", progress));
}

void LoadingPanelV::SetVersion(std::string_view version) {
    Owner().Require<UI::Text>("Panel/Text_Version")->SetText(Base::Format("Ver:{0}", version));
}

void LoadingPanelV::OpenDialog2(const DialogParams& dialogParams) {
    ShowDialog(true);
    m_Dialog.Show(dialogParams);
    Owner().Require(kCancel).SetActive(dialogParams.Mode > 1);
}

void LoadingPanelV::ShowUpdateBtn(const Base::Action& clickEvent) {
    m_OnClickUpdate = clickEvent;
    Owner().Require(kUpdate).SetActive(true);
}

void LoadingPanelV::SetReadPrivacy(bool isOn) {
    Owner().Require(kReadPrivacy).SetActive(isOn);
}

void LoadingPanelV::ShowDialog(bool shown) {
    Owner().Require("Panel/circle").SetActive(!shown);
    Owner().Require(kDialog).SetActive(shown);
}

} // namespace GM
