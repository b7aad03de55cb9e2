/*
 * Shows one exhibit, with its page in a web view that exists only while there is something to
 * show. OnEnter empties the panel and hands any exhibit to ShowModel, which makes the view; OnExit
 * destroys it.
 */
#include "app/battle/panels/HotspotPanel.h"

#include "app/ui/panels/PanelParts.h"
#include "engine/net/HttpRequest.h"
#include "engine/os/Desktop.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/web/WebView.h"

namespace GM {

using namespace Engine;

void HotspotPanel::OnCreate() {
    OnClick(*this, "bg/main/Button_Exit", [this] { Close(); });
    m_PlayArea = &Owner().Require("bg/main/playArea");
    m_Name = Owner().Require<UI::Text>("bg/main/Name");
    m_Description = Owner().Require<UI::Text>("bg/main/Scroll View/Viewport/Content/Text");
    m_Picture = Owner().Require<UI::RawImage>("bg/main/pic");
    m_UrlButton = &Owner().Require("bg/main/Button_Url");
    // Reads the address at the time of the click, so one binding serves every exhibit.
    OnClick(*this, "bg/main/Button_Url", [this] { Desktop::OpenUrl(m_ModelUrl); });
}

void HotspotPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    // Clears what the last exhibit left, since opening without user data never reaches ShowModel.
    m_Name->SetText("");
    m_Description->SetText("");
    DestroyWebView();
    if (const auto* exhibit = userData.As<Exhibit>()) {
        ShowModel(*exhibit);
    }
}

void HotspotPanel::ShowModel(const Exhibit& exhibit) {
    m_Name->SetText(exhibit.name);
    m_Description->SetText(exhibit.content);
    m_Picture->SetTexture(exhibit.picture);
    m_ModelUrl = exhibit.url;
    DisableUI(&m_Picture->Owner());
    DisableUI(m_UrlButton);

    // ShowModel can also be called while a page is open, and the old view has to go before
    // m_WebView is overwritten.
    DestroyWebView();
    m_WebView = Owner().Add<WebView>();
    m_WebView->FollowRect(m_PlayArea);
    // The back key would take the page away and leave a hole; the whole panel goes instead.
    m_WebView->ShouldClose = {this, [this](WebView&) {
                                  Close();
                                  return false;
                              }};
    // The address came with downloaded content, and must not open any file that it likes.
    m_WebView->Load(IsWebAddress(m_ModelUrl) ? m_ModelUrl : WebView::StreamingAddress(m_ModelUrl));
    m_WebView->Show();
}

void HotspotPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    DestroyWebView();
}

void HotspotPanel::DestroyWebView() {
    // Takes effect at once, because ShowModel adds a new view to the same object right after.
    DestroyImmediate(m_WebView.Get());
}

} // namespace GM
