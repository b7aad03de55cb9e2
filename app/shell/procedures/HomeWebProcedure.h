#pragma once

#include "app/shell/procedures/ProcedureBasics.h"
#include "app/shell/services/web/ServiceRecords.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

namespace GM {

class HomeWebController;
class LoadingPanelV;
class PrivacyManager;

/// The home screen, in portrait. Behind the launch panel it asks the service, once a run, whether the app is recent
/// enough and which page to show. That page's messages choose an experience or the privacy text.
class HomeWebProcedure final : public ListeningProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    /// For an installation that must have consent first: asks until it is given, and then starts. Nothing calls it.
    void StartAfterConsent();

private:
    void Start();
    void CheckVersion();
    void OnWebRequestSuccess(Base::Object* sender, const ZellFramework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(Base::Object* sender, const ZellFramework::WebRequestFailureEventArgs& e);
    void Accept(const WebVersionInfo& info);
    void ReportUnreachable(const std::string& reason);
    void OfferRestart(std::string_view message);

    void ShowPage(const WebVersionInfo& info);
    void OnPageMessage(const std::string& message);
    void ShowPrivacyText();

    /// Game seconds until Start, in which the screen finishes turning; none afterwards.
    std::optional<float> m_StartDelay;
    int m_WebVersionID = 0;
    Base::Ref<HomeWebController> m_Controller;
    Base::Ref<LoadingPanelV> m_LoadingPanelV;
    Base::Ref<PrivacyManager> m_PrivacyManager;
};

} // namespace GM
