/*
 * Runs the real home page controller on this object and answers the page's messages by loading or
 * reloading pages. OnCreate connects the handlers before OnStart opens the home page, so that they
 * are in place for its first messages.
 */
#include "tools/testscenes/TestHomeWeb.h"

#include "app/shell/procedures/home/HomeWebController.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Log.h"
#include "engine/web/WebView.h"
#include "framework/host/tools/DateTool.h"

namespace GM {
namespace {

using namespace Engine;

/// The time keeps any cache from answering.
std::string Fresh(const std::string& page) {
    // Adds its own "?", so a configured page must not already carry a query.
    return Base::Format("{0}?{1}", IsWebAddress(page) ? page : WebView::StreamingAddress(page),
                        ZellStage::Runtime::ZellTools::DateTool::NowTimeStamp());
}

} // namespace

void TestHomeWeb::DeclareFields(Base::Fields& fields) {
    fields("homePage", m_HomePage);
    fields("drumPage", m_DrumPage);
}

HomeWebController& TestHomeWeb::Host() const {
    // The first call adds the controller, and later calls get the same one, so handlers and
    // OnEnter meet on one object.
    return *Owner().GetOrAdd<HomeWebController>();
}

void TestHomeWeb::OnCreate() {
    Host().PageFinished.Add(this, [](const std::string& address) { Log::Info("加载完成:" + address); });
    Host().WebSendMassage.Add(this, &TestHomeWeb::OnMessage);
}

void TestHomeWeb::OnStart() {
    Host().OnEnter(Fresh(m_HomePage));
}

void TestHomeWeb::OnFrame() {
    if (Input::Get().KeyDown(Key::Escape)) {
        Reload();
    }
}

void TestHomeWeb::OnMessage(const std::string& path) {
    Log::Info("刷新:" + path);
    if (path == "close") {
        Log::Info("刷新");
        // Loads the home page under a new time stamp, where Reload would stay on the page now
        // shown.
        Owner().Require<WebView>()->Load(Fresh(m_HomePage));
    } else if (path == "tonggu") {
        Reload();
        // Comes after the reload, so that the drum page is the last one asked for.
        Owner().Require<WebView>()->Load(Fresh(m_DrumPage));
    } else if (path == "xiangjiangbattle" || path == "privacy") {
        Reload();
    }
    // Passed on for every message, including those that no branch above handles.
    WebSendMassage.Raise(path);
}

void TestHomeWeb::Reload() {
    Log::Info("刷新");
    Owner().Require<WebView>()->Reload();
}

} // namespace GM
