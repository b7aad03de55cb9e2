/*
 * Sends one request at a time and reports its end through events. Request fills m_Request, OnFrame
 * polls it and raises either the error or the complete event, and m_Request stays set until Reset,
 * OnDestroy or the next Request. Subclasses can change what is sent through MakeRequest and what
 * is delivered through TakeReply.
 */
#include "framework/resource/host/webrequest/EngineWebRequestAgentHelper.h"

#include "framework/host/ZellDebug.h"
#include "framework/resource/host/WebRequestComp.h"

namespace ZellStage::Runtime {

using Engine::HttpRequest;

void EngineWebRequestAgentHelper::Request(const std::string& uri, const std::optional<Base::Bytes>& postData,
                                          std::size_t maxReplyBytes, const Base::UserData& userData) {
    // Both handlers must be registered before the call; otherwise this request is not sent.
    if (WebRequestAgentHelperComplete.IsEmpty() || WebRequestAgentHelperError.IsEmpty()) {
        ZellDebug::LogError("Web请求代理辅助器的相关事件未注册任何委托");
        return;
    }
    m_Request = MakeRequest(uri, postData, userData.Cast<WWWFormInfo>());
    if (m_Request) {
        m_Request->SetMaxKeptBytes(maxReplyBytes);
    }
}

std::optional<HttpRequest> EngineWebRequestAgentHelper::MakeRequest(const std::string& uri,
                                                                    const std::optional<Base::Bytes>& postData,
                                                                    const WWWFormInfo& info) {
    // Post data wins over a form in the user data.
    if (postData) {
        const std::string text = Engine::UrlEncode(Base::AsText(*postData));
        return HttpRequest::Post(uri, Base::ToBytes(text), "application/x-www-form-urlencoded");
    }
    return info.WWWForm ? HttpRequest::Post(uri, *info.WWWForm) : HttpRequest::Get(uri);
}

void EngineWebRequestAgentHelper::OnFrame() {
    if (!m_Request || !m_Request->Poll()) {
        return;
    }
    if (m_Request->Failed()) {
        WebRequestAgentHelperError.Raise({m_Request->Error()});
        return;
    }
    std::shared_ptr<const Base::Bytes> reply;
    // The complete event is raised outside the try, so what a handler throws is not taken for a
    // failure of TakeReply.
    try {
        reply = std::make_shared<Base::Bytes>(TakeReply(m_Request->Body()));
    } catch (const std::exception& error) {
        WebRequestAgentHelperError.Raise({error.what()});
        return;
    }
    WebRequestAgentHelperComplete.Raise({reply});
}

} // namespace ZellStage::Runtime
