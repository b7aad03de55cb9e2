#include "app/shell/procedures/home/HomeWebController.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/web/WebView.h"

namespace GM {
namespace {

using Engine::WebView;

constexpr float kShowAgainDelay = 0.3F;
constexpr float kShowSeconds = 0.4F;

} // namespace

HomeWebController& HomeWebController::FindOrCreate() {
    auto* controller = Engine::Scenes::FindComponent<HomeWebController>();
    return controller != nullptr ? *controller
                                 : *Engine::SceneObject::Create("_HomeWebController")->Add<HomeWebController>();
}

void HomeWebController::OnCreate() {
    m_WebView = Owner().Add<WebView>();
    OnResume();
    m_WebView->SetUserAgent(m_WebView->UserAgent() + " LTVL/1.0.0");
    m_WebView->WarmUp();
    m_WebView->PageFinished.Add(this, [this](WebView& view, int /*status*/, const std::string& url) {
        view.Show(kShowSeconds);
        PageFinished.Raise(url);
    });
    m_WebView->PageErrorReceived.Add(this, [this](WebView&, int /*code*/, const std::string& message) {
        m_NextUrl.clear();
        PageErrorReceived.Raise(message);
    });
    m_WebView->PageProgressChanged.Add(this, [this](WebView&, float progress) { PageProgressChanged.Raise(progress); });
    m_WebView->MessageReceived.Add(
        this, [this](WebView&, const Engine::WebMessage& message) { WebSendMassage.Raise(message.path); });
    m_WebView->ShouldClose = {this, [this](WebView&) {
                                  PageCannotGoBack.Raise();
                                  return false;
                              }};
}

void HomeWebController::OnEnter(const std::string& url) {
    m_DelayedShow.Stop();
    if (url == m_NextUrl) {
        m_DelayedShow = CallLater(kShowAgainDelay, [this] {
            OnResume();
            PageFinished.Raise(m_NextUrl);
        });
    } else {
        m_NextUrl = url;
        OnResume();
        m_WebView->Load(url);
    }
}

void HomeWebController::OnPause() {
    m_DelayedShow.Stop();
    m_WebView->SetFrame({});
}

void HomeWebController::OnResume() {
    const Engine::Vec2 size = Engine::Screen::Size();
    m_WebView->SetFrame({0, 0, size.x, size.y});
}

bool HomeWebController::IsShowing() const {
    return m_WebView && m_WebView->IsVisible();
}

bool HomeWebController::PageCanGoBack() const {
    return m_WebView && m_WebView->CanGoBack();
}

} // namespace GM
