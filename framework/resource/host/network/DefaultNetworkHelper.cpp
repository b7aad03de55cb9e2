/*
 * Runs pings and posts as routines that wait without blocking and answer through a callback. A
 * post answers with the reply's body, or with null once the failure has been logged and the body
 * saved. Both routines take their arguments by value, because a caller's references may be gone
 * after the first suspension.
 */
#include "framework/resource/host/network/DefaultNetworkHelper.h"

#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Ping.h"
#include "engine/scene/Log.h"
#include "framework/core/Require.h"
#include "framework/host/tools/FileTool.h"

namespace ZellStage::Runtime {
namespace {

constexpr int kPingWaits = 22;
constexpr double kPingInterval = 0.1;

Engine::Routine AwaitPing(std::string ipAddress, BaseNetworkHelper::PingCallback callback) {
    Engine::Ping ping(ipAddress);
    for (int waits = 0; waits < kPingWaits; ++waits) {
        if (ping.IsAnswered()) {
            callback(true);
            co_return;
        }
        co_await Engine::Seconds(kPingInterval);
    }
    callback(false);
}

Engine::Routine AwaitPost(Engine::HttpRequest request, BaseNetworkHelper::PostCallback callback) {
    Engine::Log::Info("Post：" + request.Url());
    while (!request.Poll()) {
        co_await Engine::NextFrame();
    }
    if (!request.Failed()) {
        // The body belongs to this routine's request, so the pointer is good only during the
        // callback. An empty reply is still not null.
        callback(&request.Body());
        co_return;
    }
    Engine::Log::Error(Base::Format("Post：{0}失败{1}//{2}", request.Url(), request.Error(), request.Text()));
    Engine::Log::Guard([&request] {
        using namespace ZellTools::FileTool;
        SaveFileToDst(request.Body(), GetCachesDirectoryPath() + "PostErrorInfo.txt", true);
    });
    callback(nullptr);
}

} // namespace

void DefaultNetworkHelper::Connect(const std::string& /*ipAddress*/, int /*port*/, const Base::UserData& /*userData*/) {
    ZellFramework::Fail("DefaultNetworkHelper.Connect is not implemented");
}

void DefaultNetworkHelper::CheckPing(const std::string& ipAddress, const PingCallback& callback) {
    StartRoutine(AwaitPing(ipAddress, callback));
}

void DefaultNetworkHelper::Post(const std::string& url, const Base::UserData& wwwForm, const PostCallback& callback) {
    // Anything but an HttpForm is posted as an empty form.
    const auto* form = wwwForm.As<Engine::HttpForm>();
    StartRoutine(AwaitPost(Engine::HttpRequest::Post(url, form != nullptr ? *form : Engine::HttpForm()), callback));
    if (!Owner().IsActive()) { // The routine was refused, and that has been logged.
        callback(nullptr);
    }
}

} // namespace ZellStage::Runtime
