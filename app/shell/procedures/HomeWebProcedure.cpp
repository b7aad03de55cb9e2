/*
 * Brings up the home page in stages: a short delay while the screen turns, a launch panel, a
 * version check, and then the web page. Start takes the version record from the state machine's
 * data, from the app's own version when offline, or from the service; the last two pass through
 * Accept, which stores the record for later visits. ShowPage connects the controller's events to
 * this procedure, and a page message stores the next procedure and leaves by way of
 * TransferProcedure. OnLeave undoes these connections, since the controller can outlive the visit.
 */
#include "app/shell/procedures/HomeWebProcedure.h"

#include "app/shell/procedures/TransferProcedure.h"
#include "app/shell/procedures/home/ForcedUpdate.h"
#include "app/shell/procedures/home/HomeWebController.h"
#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/procedures/home/PrivacyManager.h"
#include "app/shell/procedures/home/RestartDialog.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Screen.h"
#include "engine/web/WebView.h"
#include "framework/core/Version.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {
namespace {

using namespace ZellFramework;
using namespace GMConstant;
using VarWebVersion = VarObject<WebVersionInfo>;

constexpr float kStartDelay = 0.5F;

/// The page's messages that open an experience, and their procedures, which belong to later layers.
constexpr std::pair<std::string_view, std::string_view> kExperiences[] = {
    {"tonggu", "GM.EditDrumProcedure"},
    {"xiangjiangbattle", "GM.XJBattleProcedure"},
};

// Destroys the panel's owner, not just the component, and empties the reference, which other
// methods test to learn whether the panel is up. An empty reference is fine.
template <class Panel>
void Dismiss(Base::Ref<Panel>& panel) {
    if (panel) {
        Engine::Destroy(&panel->Owner());
    }
    panel = nullptr;
}

// The service's page is used only if verified is 1 and the address is a web address. In every
// other case the page comes from the app's own streaming files, and only a refused address is
// logged.
std::string PageAddress(const WebVersionInfo& info) {
    if (info.verified == 1) {
        // Only a web address: the view would show any local file that the service named.
        if (Engine::IsWebAddress(info.download_url)) {
            return info.download_url;
        }
        ZellDebug::LogError("未指定下一个跳转路径,加载本地主界面");
    }
    return Engine::WebView::StreamingAddress(GameFacade::CustomData()->Config()->HomeWebUrl_Local);
}

} // namespace

void HomeWebProcedure::OnEnter() {
    ZellDebug::Log("Pro >> 主界面...");
    const auto events = GameFacade::Event();
    events->Register(MsgEvent::WebRequest::WebRequestSuccess, this, &HomeWebProcedure::OnWebRequestSuccess);
    events->Register(MsgEvent::WebRequest::WebRequestFailure, this, &HomeWebProcedure::OnWebRequestFailure);
    Engine::Screen::SetOrientation(Engine::Screen::Orientation::Portrait);
    m_StartDelay = kStartDelay;
    EscapeKeyListener::SetListening(true);
    HomeWebController::FindOrCreate(); // The browser starts up while the screen turns and the service answers.
}

void HomeWebProcedure::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    // The back key belongs to the page for just as long as that can be seen.
    EscapeKeyListener::SetListening(!m_Controller || !m_Controller->IsShowing());
    // None means that Start has had its turn or that StartAfterConsent has taken over.
    if (!m_StartDelay) {
        return;
    }
    // The delay equals its starting value only until time is first taken off it, so this runs
    // once. A frame of zero seconds changes nothing and is passed over; without that test the work
    // would be repeated in the next frame. With a first step of 0.02 s the delay falls from 0.5 to
    // 0.48 and the condition no longer holds.
    if (*m_StartDelay == kStartDelay && elapseSeconds > 0) {
        // The launch panel's first pictures would otherwise wait for it, up to 40 ms a picture on a software renderer.
        // Here, in the first frame that the delay counts, the wait hides it.
        Engine::Use<Engine::Graphics>().PrepareMipMaps();
    }
    *m_StartDelay -= elapseSeconds;
    if (*m_StartDelay <= 0) {
        // Emptied before Start, so that the following updates return early and Start is not
        // repeated.
        m_StartDelay.reset();
        Start();
    }
}

void HomeWebProcedure::OnLeave(bool isShutdown) {
    EscapeKeyListener::SetListening(false);
    ListeningProcedure::OnLeave(isShutdown);
    Dismiss(m_LoadingPanelV);
    Dismiss(m_PrivacyManager);
    // ShowPage adds its handlers on each visit, and FindOrCreate may return the same controller
    // again, so handlers left here would run twice or after this procedure has been left. At
    // shutdown the controller is only let go, not called.
    if (const auto controller = std::exchange(m_Controller, nullptr); controller && !isShutdown) {
        controller->WebSendMassage.RemoveAll(this);
        controller->PageFinished.RemoveAll(this);
        controller->PageErrorReceived.RemoveAll(this);
        controller->PageProgressChanged.RemoveAll(this);
        controller->PageCannotGoBack.RemoveAll(this);
        controller->OnLeave();
    }
    if (!isShutdown) {
        Engine::Screen::SetOrientation(Engine::Screen::Orientation::Landscape);
    }
}

// Cancels the timed start, so that OnUpdate cannot begin without consent. A refusal puts up a new
// launch panel whose link leads back to this method, which removes that panel and asks again; the
// round ends only with consent.
void HomeWebProcedure::StartAfterConsent() {
    m_StartDelay.reset();
    Dismiss(m_LoadingPanelV);
    m_PrivacyManager = PrivacyManager::Create();
    m_PrivacyManager->Close.Add(this, [this](bool hasConsent) {
        Dismiss(m_PrivacyManager);
        if (hasConsent) {
            Start();
            return;
        }
        m_LoadingPanelV = LoadingPanelV::Create();
        m_LoadingPanelV->ClickReadPaivacy = {this, &HomeWebProcedure::StartAfterConsent};
        m_LoadingPanelV->SetReadPrivacy(true);
    });
    m_PrivacyManager->OnEnter();
}

void HomeWebProcedure::Start() {
    if (!m_LoadingPanelV) {
        m_LoadingPanelV = LoadingPanelV::Create();
    }
    GameFacade::CustomData()->SetDefaultCameraActive(true);
    // Accept stores this entry only for a version that is recent enough, so a return from an
    // experience goes straight to the page without a new request.
    if (performFsm->HasData(FsmData_WebVersionInfo)) {
        ZellDebug::Log("主界面已经校验过一次版本了");
        ShowPage(*performFsm->GetValue<VarWebVersion>(FsmData_WebVersionInfo));
    } else if (GameFacade::Facade()->OffLineMode()) {
        // Offline, the app's own version stands in as the newest, so the same path is taken with
        // two equal versions to compare.
        Accept({.web_version = Version::GameVersion()});
    } else {
        CheckVersion();
    }
}

void HomeWebProcedure::CheckVersion() {
    const auto data = GameFacade::CustomData();
    const CustomInfo& config = *data->Config();
    const WebRequestExtension::Parameters request = {{"cmd", "get"},
                                                     {"nonceStr", "brv4"},
                                                     {"platform_id", data->StreamingConfig()->Platform_ID},
                                                     {"program_name", config.ProgramName},
                                                     {"web_version", Version::GameVersion()}};
    m_WebVersionID = GameFacade::WebRequest()->AddWebRequest(
        config.ServiceUrl(config.GetWebVersionUrl), WebRequestExtension::SignedBody(request, config.ProgramKey),
        WebRequestExtension::kMaxRecordBytes, this);
}

void HomeWebProcedure::OnWebRequestSuccess(Base::Object* /*sender*/, const WebRequestSuccessEventArgs& e) {
    // The event also reports other requests. Both the user data and the serial number of the
    // latest check must match, so an answer to an earlier check is ignored.
    if (e.UserData != this || e.SerialId != m_WebVersionID) {
        return;
    }
    try {
        // Two kinds of bad answer are told apart: a reply that reads well but holds no record
        // counts as unreachable, while one that cannot be read throws and gets the other text. The
        // try also covers Accept, so an exception while the page is being opened ends in the same
        // dialog.
        if (const auto info = WebRequestExtension::ReadReply<std::optional<WebVersionInfo>>(e.GetWebResponseBytes())) {
            Accept(*info);
        } else {
            ReportUnreachable("");
        }
    } catch (const std::exception& error) {
        ZellDebug::LogError(">>>>版本信息获取失败 '{0}'", error);
        OfferRestart(RestartTexts::kUnreadable);
    }
}

void HomeWebProcedure::OnWebRequestFailure(Base::Object* /*sender*/, const WebRequestFailureEventArgs& e) {
    if (e.UserData == this && e.SerialId == m_WebVersionID) {
        ReportUnreachable(e.ErrorMessage);
    }
}

void HomeWebProcedure::Accept(const WebVersionInfo& info) {
    ZellDebug::Log("APP最新版本: {0}", info.web_version);
    // Returns before the record is stored, so a version that is too old is checked again the next
    // time.
    if (ForcedUpdate::IsTooOld(Version::GameVersion(), info.web_version)) {
        ForcedUpdate::Offer(m_LoadingPanelV);
        return;
    }
    performFsm->SetData<VarWebVersion>(FsmData_WebVersionInfo, std::make_shared<WebVersionInfo>(info));
    ShowPage(info);
}

void HomeWebProcedure::ReportUnreachable(const std::string& reason) {
    ZellDebug::LogError(">>>>获取版本信息地址失败:{0}", reason);
    OfferRestart(RestartTexts::kUnreachable);
}

void HomeWebProcedure::OfferRestart(std::string_view message) {
    // The dialog needs the launch panel to attach to. Start creates the panel before it asks the
    // service.
    if (m_LoadingPanelV) {
        GM::OfferRestart(*m_LoadingPanelV, message);
    }
}

void HomeWebProcedure::ShowPage(const WebVersionInfo& info) {
    // Usually the controller that OnEnter has already started. The handlers are added before its
    // OnEnter opens the address, so that no early event of the page is missed.
    m_Controller = &HomeWebController::FindOrCreate();
    m_Controller->WebSendMassage.Add(this, &HomeWebProcedure::OnPageMessage);
    m_Controller->PageFinished.Add(this, [this](const std::string&) { Dismiss(m_LoadingPanelV); });
    m_Controller->PageErrorReceived.Add(
        this, [](const std::string& message) { ZellDebug::Log("加载路径失败,原因:{0}", message); });
    m_Controller->PageProgressChanged.Add(this, [this](float progress) {
        // The panel goes when a page finishes, yet progress can still be reported for later pages.
        if (m_LoadingPanelV) {
            m_LoadingPanelV->SetProgress(progress);
        }
    });
    // OnUpdate keeps the listener off while the page shows, so a back press that the page has no
    // use for is handed on here.
    m_Controller->PageCannotGoBack.Add(this, [] { EscapeKeyListener::Instance().SimulatePress(); });
    m_Controller->OnEnter(PageAddress(info));
}

void HomeWebProcedure::OnPageMessage(const std::string& message) {
    if (message == "privacy") {
        ZellDebug::Log("主界面请求打开 浏览隐私政策");
        ShowPrivacyText();
        return;
    }
    // The procedure is looked up by its registered name, so this layer includes nothing of the
    // experiences. For example, 'tonggu' stores the type of GM.EditDrumProcedure, which
    // TransferProcedure then reads to choose its way.
    for (const auto& [name, procedure] : kExperiences) {
        if (message == name) {
            ZellDebug::Log("主界面请求打开 {0}", name);
            performFsm->SetData<VarType>(FsmData_NextProcedure, Base::TypeRegistry::Find(procedure));
        }
    }
    ChangeState<TransferProcedure>();
}

void HomeWebProcedure::ShowPrivacyText() {
    if (!m_PrivacyManager) {
        m_PrivacyManager = PrivacyManager::Create();
    }
    if (m_PrivacyManager) {
        // Undoes the pause below before the text is removed, so that the page runs again once it
        // is uncovered.
        const auto close = [this] {
            m_Controller->OnResume();
            Dismiss(m_PrivacyManager);
        };
        m_PrivacyManager->OnlyShowPrivacyContent({this, close});
        m_Controller->OnPause();
    }
}

} // namespace GM
