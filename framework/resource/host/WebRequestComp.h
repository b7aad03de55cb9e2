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

    [[nodiscard]] ZellFramework::IWebRequestManager& Manager() const { return *m_WebRequestManager; }

    [[nodiscard]] int TotalAgentCount() const { return Manager().TotalAgentCount(); }
    [[nodiscard]] int FreeAgentCount() const { return Manager().FreeAgentCount(); }
    [[nodiscard]] int WorkingAgentCount() const { return Manager().WorkingAgentCount(); }
    [[nodiscard]] int WaitingTaskCount() const { return Manager().WaitingTaskCount(); }

    [[nodiscard]] float Timeout() const { return Manager().Timeout(); }
    void SetTimeout(float seconds) { Manager().SetTimeout(m_Timeout = seconds); }

    /// A GET, a POST of bytes and a form post. Each returns the serial id that its events will carry.
    int AddWebRequest(const std::string& uri, const Base::UserData& userData = {}, int priority = 0,
                      std::string_view tag = {});
    int AddWebRequest(const std::string& uri, Base::Bytes postData, const Base::UserData& userData = {},
                      int priority = 0, std::string_view tag = {});
    int AddWebRequest(const std::string& uri, Engine::HttpForm wwwForm, const Base::UserData& userData = {},
                      int priority = 0, std::string_view tag = {});
    /// A GET and a POST of bytes that keep at most `maxReplyBytes` of the reply; a longer one fails the request.
    int AddWebRequest(const std::string& uri, std::size_t maxReplyBytes, const Base::UserData& userData = {},
                      int priority = 0, std::string_view tag = {});
    int AddWebRequest(const std::string& uri, Base::Bytes postData, std::size_t maxReplyBytes,
                      const Base::UserData& userData = {}, int priority = 0, std::string_view tag = {});

    bool RemoveWebRequest(int serialId) { return Manager().RemoveWebRequest(serialId); }
    int RemoveWebRequests(std::string_view tag) { return Manager().RemoveWebRequests(tag); }
    int RemoveAllWebRequests() { return Manager().RemoveAllWebRequests(); }

    [[nodiscard]] ZellFramework::TaskInfo GetWebRequestInfo(int serialId) const {
        return Manager().GetWebRequestInfo(serialId);
    }
    [[nodiscard]] std::vector<ZellFramework::TaskInfo> GetWebRequestInfos(std::string_view tag) const {
        return Manager().GetWebRequestInfos(tag);
    }
    [[nodiscard]] std::vector<ZellFramework::TaskInfo> GetAllWebRequestInfos() const {
        return Manager().GetAllWebRequestInfos();
    }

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
