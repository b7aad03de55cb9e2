#pragma once

#include "engine/net/HttpForm.h"
#include "framework/host/BaseComp.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::WebRequest, with the manager as the sender and the caller's own user data.
using ZellFramework::WebRequestFailureEventArgs;
using ZellFramework::WebRequestStartEventArgs;
using ZellFramework::WebRequestSuccessEventArgs;

/// The user data that helpers get: the caller's, and the form to post if there is one.
struct WWWFormInfo {
    std::optional<Engine::HttpForm> WWWForm;
    Base::UserData UserData;
};

/// The app's way to the web-request manager; IWebRequestManager says what the operations do.
class WebRequestComp final : public BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// The rest of the operations: counting agents, listing and removing requests.
    [[nodiscard]] ZellFramework::IWebRequestManager& Manager() const { return *m_WebRequestManager; }

    [[nodiscard]] float Timeout() const { return Manager().Timeout(); }
    void SetTimeout(float seconds) { Manager().SetTimeout(m_Timeout = seconds); }

    /// A GET, a POST of bytes and a form post. Each returns the serial id that its events will carry.
    int AddWebRequest(const std::string& uri, const Base::UserData& userData = {}, int priority = 0,
                      std::string_view tag = {});
    int AddWebRequest(const std::string& uri, Base::Bytes postData, const Base::UserData& userData = {},
                      int priority = 0, std::string_view tag = {});
    int AddWebRequest(const std::string& uri, Engine::HttpForm wwwForm, const Base::UserData& userData = {},
                      int priority = 0, std::string_view tag = {});

    bool RemoveWebRequest(int serialId) { return Manager().RemoveWebRequest(serialId); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    template <class Args>
    void Forward(Base::Signal<const Args&>& signal, ZellFramework::EventId id);

    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    std::string m_WebRequestAgentHelperTypeName = "ZellStage.Runtime.EngineWebRequestAgentHelper";
    int m_WebRequestAgentHelperCount = 1;
    float m_Timeout = ZellFramework::IWebRequestManager::DefaultTimeout;

    Base::Ref<ZellFramework::IWebRequestManager> m_WebRequestManager;
    Base::Ref<ZellFramework::IEventManager> m_EventComp;
};

} // namespace ZellStage::Runtime
