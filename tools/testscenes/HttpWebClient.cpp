/*
 * Sends one blocking POST and passes the reply's text to a callback, and builds the two-entry
 * table of a command.
 */
#include "tools/testscenes/HttpWebClient.h"

#include "engine/scene/Log.h"

namespace GM {

void HttpWebClient::Post(const std::string& url, std::string_view jsonStr, float timeOut,
                         const Base::Delegate<void(const std::string&)>& callback) {
    timeout = timeOut;
    auto request = Engine::HttpRequest::Post(url, Base::ToBytes(jsonStr), "application/x-www-form-urlencoded");
    request.SetHeader("ContentLength", std::to_string(jsonStr.size())); // The protocol's own, beside HTTP's.
    // Goes through float seconds to keep fractions: 2.5 becomes 2500 ms, where whole seconds would
    // give 2000.
    request.SetTimeout(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(timeout)));
    request.Wait();
    if (request.Failed()) {
        Engine::Log::Info(request.Error());
    } else {
        // Guarded, so that an error thrown by the callback is logged like a failed request.
        Engine::Log::Guard([&] { callback(std::string(request.Text())); });
    }
}

std::map<std::string, std::string> HttpWebClient::GetCommandHashTable(std::string commandType, std::string cmd) {
    return {{std::string(Global::CMD_TYPE), std::move(commandType)}, {"cmd", std::move(cmd)}};
}

} // namespace GM
