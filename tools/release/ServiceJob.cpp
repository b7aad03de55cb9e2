/*
 * Sends web requests one after another and reports a single end. Get and PostSigned keep the
 * request's id, error text and handler, and the two event methods pick out their own reply by that
 * id. A handler sends the next request, reports success or throws. Success and failure both pass
 * through End, which calls m_Ended once.
 */
#include "tools/release/ServiceJob.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/EventComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "tools/upload/Nonce.h"

namespace GM {

using namespace ZellFramework;
using namespace WebRequestExtension;

ServiceJob::ServiceJob(std::string platform, const Ended& ended) : m_Platform(std::move(platform)), m_Ended(ended) {
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestSuccess, this, &ServiceJob::OnWebRequestSuccess);
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestFailure, this, &ServiceJob::OnWebRequestFailure);
}

ServiceJob::~ServiceJob() {
    // When the event component is already gone, there is nothing left to unregister from.
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
}

bool ServiceJob::UsesTestPath() {
    return GameFacade::Resource()->UseTestABPath();
}

void ServiceJob::Get(const std::string& address, std::size_t maxReplyBytes, std::string_view errorFormat,
                     ReplyHandler handler) {
    m_RequestId = GameFacade::WebRequest()->AddWebRequest(RequireWebAddress(address), maxReplyBytes, this);
    m_ErrorFormat = errorFormat;
    m_OnReply = std::move(handler);
}

std::string ServiceJob::PostSigned(const std::string& address, Signer signer, Parameters members,
                                   std::string_view errorFormat, ReplyHandler handler) {
    const CustomInfo& config = *GameFacade::CustomData()->Config();
    members.insert({{"nonceStr", signer == Signer::App ? "xxxx" : FreshNonce()},
                    {"platform", (UsesTestPath() ? "Test_" : "") + m_Platform},
                    {"program_name", config.ProgramName}});
    m_RequestId = GameFacade::WebRequest()->AddWebRequest(
        RequireWebAddress(address),
        SignedBody(members, signer == Signer::App ? config.ProgramKey : config.PublisherKey), kMaxRecordBytes, this);
    m_ErrorFormat = errorFormat;
    m_OnReply = std::move(handler);
    // Until the service has taken the request, whoever read its signature could send it in its place.
    return Utility::Json::ToJson(members);
}

void ServiceJob::OnWebRequestSuccess(Base::Object* /*sender*/, const WebRequestSuccessEventArgs& e) {
    // End empties the optional id, and an empty optional equals no number, so a reply that arrives
    // after the end is dropped here.
    if (e.SerialId != m_RequestId) {
        return;
    }
    const ReplyHandler handler = std::move(m_OnReply); // It may send the next request.
    try {
        Require(!e.GetWebResponseBytes().empty(), "服务器反馈数据为空");
        handler(e.GetWebResponseBytes());
    } catch (const std::exception& error) {
        Fail(Base::Format(m_ErrorFormat, error, m_Platform));
    }
}

void ServiceJob::OnWebRequestFailure(Base::Object* /*sender*/, const WebRequestFailureEventArgs& e) {
    if (e.SerialId == m_RequestId) {
        Fail(Base::Format("版本信息上传服务器 平台'{0}'上传失败:{1}", m_Platform, e.ErrorMessage));
    }
}

void ServiceJob::Fail(const std::string& error) {
    if (m_HasEnded) {
        return; // Its end was told and logged: uploads dropped with the first failure would only repeat it.
    }
    ZellDebug::LogError("{0}", error);
    End(error);
}

void ServiceJob::End(const std::string& error) {
    // Forgets the request first, and sets the flag before m_Ended runs, so that a Fail or Succeed
    // called from within that callback does not report a second end.
    m_RequestId.reset();
    if (!std::exchange(m_HasEnded, true)) {
        m_Ended(error);
    }
}

} // namespace GM
