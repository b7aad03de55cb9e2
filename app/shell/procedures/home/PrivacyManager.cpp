#include "app/shell/procedures/home/PrivacyManager.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "engine/os/Permission.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kHasReadPrivacy = "HasReadPrivacy";
constexpr std::string_view kDisablePermission = "DisablePermission";
constexpr float kPermissionDelay = 0.1F;

} // namespace

PrivacyManager* PrivacyManager::Create() {
    const Template* source = GameFacade::CustomData()->PrivacyPanelVTemplate();
    return source != nullptr ? Instantiate(*source)->Require<PrivacyManager>() : nullptr;
}

void PrivacyManager::DeclareFields(Base::Fields& fields) {
    fields("privacyTextAsset", m_PrivacyTextAsset);
}

void PrivacyManager::OnCreate() {
    const SceneObject& buttons = Owner().Require("Dialog/DialogContent/main/btns2");
    buttons.Require<UI::Button>("Button_Refuse")->Clicked.Add(this, [this] { Close.Raise(false); });
    buttons.Require<UI::Button>("Button_Agree")->Clicked.Add(this, [this] {
        Preferences::SetInt(kHasReadPrivacy, 1);
        Show(Page::None);
        Close.Raise(true);
    });

    const SceneObject& page = Owner().Require("Privacy/PrivacyMain");
    const SceneObject& content = page.Require("PrivacyContent/Viewport/Content");
    page.Require<UI::Button>("Navigation")->Clicked.Add(this, &PrivacyManager::OnCloseText);
    content.Require<UI::Button>("confirm")->Clicked.Add(this, &PrivacyManager::OnCloseText);
    if (m_PrivacyTextAsset) {
        content.Require<UI::Text>("text")->SetText(m_PrivacyTextAsset->Text());
    }
    Show(Page::None);
}

void PrivacyManager::OnEnter() {
    if (Preferences::Has(kHasReadPrivacy)) {
        Close.Raise(true);
    } else {
        Show(Page::Dialog);
    }
}

void PrivacyManager::OnlyShowPrivacyContent(const Base::Action& closePrivacyContent) {
    m_ClosePrivacyContent = closePrivacyContent;
    Show(Page::Text);
}

void PrivacyManager::OnPointerClick(const UI::PointerEvent& event) {
    auto* message = Owner().Require<UI::RichText>("Dialog/DialogContent/main/Text_Message");
    if (message->IsActiveAndEnabled() && message->LinkAt(event.position)) {
        Show(Page::Text);
    }
}

void PrivacyManager::Show(Page page) {
    Owner().Require("Dialog").SetActive(page == Page::Dialog);
    Owner().Require("Privacy").SetActive(page == Page::Text);
}

void PrivacyManager::OnCloseText() {
    if (m_ClosePrivacyContent) {
        m_ClosePrivacyContent();
    } else {
        Show(Page::Dialog);
    }
}

void PrivacyManager::GetAndroidPermission() {
    CallLater(kPermissionDelay, {this, &PrivacyManager::RequestPermission});
}

void PrivacyManager::RequestPermission() {
    if (Permission::Has(Permission::kWriteStorage)) {
        Preferences::Delete(kDisablePermission);
    } else if (Preferences::Has(kDisablePermission) || !Permission::Request(Permission::kWriteStorage)) {
        ZellDebug::Log("未授权摄像头权限，返回");
        Preferences::SetInt(kDisablePermission, 1);
    } else {
        ZellDebug::Log("摄像头权限授权成功");
    }
    Close.Raise(true);
}

} // namespace GM
