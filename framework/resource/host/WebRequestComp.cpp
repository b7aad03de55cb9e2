/*
 * Stands between the app and the web-request manager. Requests go in through the AddWebRequest
 * overloads, which box the caller's user data in a WWWFormInfo; the manager's start, success and
 * failure signals come back through Forward, which takes that box off and fires the event on the
 * bus. OnCreate fetches the manager, so Manager() may be used only after it, and OnStart then
 * finds the event component and adds the helpers that carry out requests.
 */
#include "framework/resource/host/WebRequestComp.h"

#include "engine/scene/Log.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/EventComp.h"
#include "framework/host/Helper.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/host/webrequest/BaseWebRequestAgentHelper.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void WebRequestComp::DeclareFields(Base::Fields& fields) {
    fields("instanceRoot", m_InstanceRoot);
    fields("webRequestAgentHelperTypeName", m_WebRequestAgentHelperTypeName);
    fields("webRequestAgentHelperCount", m_WebRequestAgentHelperCount);
    fields("timeout", m_Timeout);
}

// Subscribes to one manager signal and passes it on under the given event id. The lambda reads
// m_EventComp when the signal is raised, not when it is added, which is why OnCreate can subscribe
// although OnStart sets that field later.
template <class Args>
void WebRequestComp::Forward(Base::Signal<const Args&>& signal, EventId id) {
    signal.Add(this, [this, id](const Args& e) {
        // The arguments arrive const, so the user data is swapped in a copy. Data that is not a
        // WWWFormInfo, as when a request was added on the manager directly, goes on unchanged.
        Args unwrapped = e;
        if (const auto* info = e.UserData.template As<WWWFormInfo>()) {
            unwrapped.UserData = info->UserData;
        }
        m_EventComp->Fire(id, dynamic_cast<Base::Object*>(&Manager()), unwrapped);
    });
}

void WebRequestComp::OnCreate() {
    BaseComp::OnCreate();
    m_WebRequestManager = ZellFacade::GetManager<IWebRequestManager>();
    Require(m_WebRequestManager, "Web请求管理器获取失败");
    // Until this call the manager does not know the timeout that was read into the field.
    SetTimeout(m_Timeout);
    Manager().WebRequestFailure.Add(this, [](const WebRequestFailureEventArgs& e) {
        Engine::Log::Error(Base::Format("Web请求失败, web请求id '{0}', web请求地址 '{1}',错误信息 '{2}'.", e.SerialId,
                                        e.WebRequestUri, e.ErrorMessage));
    });
    Forward(Manager().WebRequestStart, MsgEvent::WebRequest::WebRequestStart);
    Forward(Manager().WebRequestSuccess, MsgEvent::WebRequest::WebRequestSuccess);
    Forward(Manager().WebRequestFailure, MsgEvent::WebRequest::WebRequestFailure);
}

void WebRequestComp::OnStart() {
    m_EventComp = RunTimeFacade::GetComp<EventComp>();
    Require(m_EventComp, "EventComp组件获取失败");
    // A root set through the fields is kept; otherwise a new object is made under this component's
    // owner.
    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("WebRequest Agents", &Owner());
    }
    // A count of 2 gives helpers numbered 0 and 1; a count of zero or less adds none.
    for (int i = 0; i < m_WebRequestAgentHelperCount; ++i) {
        auto* helper = Helper::CreateHelper<BaseWebRequestAgentHelper>(
            m_WebRequestAgentHelperTypeName, Base::Format("WebRequest Agent Helper - {0}", i), m_InstanceRoot);
        Require(helper, "无法创建WebRequest代理辅助器");
        Manager().AddWebRequestAgentHelper(helper);
    }
    BaseComp::OnStart();
}

int WebRequestComp::AddWebRequest(const std::string& uri, const Base::UserData& userData, int priority,
                                  std::string_view tag) {
    return AddWebRequest(uri, IWebRequestManager::DefaultMaxReplyBytes, userData, priority, tag);
}

int WebRequestComp::AddWebRequest(const std::string& uri, Base::Bytes postData, const Base::UserData& userData,
                                  int priority, std::string_view tag) {
    return AddWebRequest(uri, std::move(postData), IWebRequestManager::DefaultMaxReplyBytes, userData, priority, tag);
}

int WebRequestComp::AddWebRequest(const std::string& uri, std::size_t maxReplyBytes, const Base::UserData& userData,
                                  int priority, std::string_view tag) {
    // The empty first member means there is no form to post.
    const Base::UserData info = Base::UserData::Box(WWWFormInfo{{}, userData});
    return Manager().AddWebRequest(uri, {}, info, priority, tag, maxReplyBytes);
}

int WebRequestComp::AddWebRequest(const std::string& uri, Base::Bytes postData, std::size_t maxReplyBytes,
                                  const Base::UserData& userData, int priority, std::string_view tag) {
    const Base::UserData info = Base::UserData::Box(WWWFormInfo{{}, userData});
    return Manager().AddWebRequest(uri, std::move(postData), info, priority, tag, maxReplyBytes);
}

int WebRequestComp::AddWebRequest(const std::string& uri, Engine::HttpForm wwwForm, const Base::UserData& userData,
                                  int priority, std::string_view tag) {
    // The form travels inside the user data, so the post data stays empty. The reply limit is left
    // to the manager's default argument.
    const Base::UserData info = Base::UserData::Box(WWWFormInfo{std::move(wwwForm), userData});
    return Manager().AddWebRequest(uri, {}, info, priority, tag);
}

} // namespace ZellStage::Runtime
