#pragma once

#include "base/Delegate.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"

#include <map>

// The command protocol of the earlier exhibition tools. The app itself does not speak it.

namespace GM {

namespace Global {
inline constexpr std::string_view CMD_TYPE = "CMD_TYPE";
inline constexpr std::string_view Command = "Command";
inline constexpr std::string_view Data = "Data";
inline constexpr std::string_view REQUEST_SUCCESS = "**OK**";
inline constexpr std::string_view U_CMD_PAUSE_ONE_COMPUTER = "U_CMD_PAUSE_ONE_COMPUTER";
inline constexpr std::string_view U_CMD_RESUME_ONE_COMPUTER = "U_CMD_RESUME_ONE_COMPUTER";
inline constexpr std::string_view U_CMD_REPLAY_VIDEO = "U_CMD_REPLAY_VIDEO";
inline constexpr std::string_view U_CMD_NEED_UPDATING = "U_CMD_NEED_UPDATING";
inline constexpr std::string_view U_CMD_VIEW_MEDIA = "U_CMD_VIEW_MEDIA";
} // namespace Global

class HttpWebClient {
public:
    /// In seconds; every Post sets it.
    static inline float timeout = 2;

    /// Blocks. A failure is logged, and the callback is then not called.
    static void Post(const std::string& url, std::string_view jsonStr, float timeOut,
                     const Base::Delegate<void(const std::string&)>& callback);

    [[nodiscard]] static std::map<std::string, std::string> GetCommandHashTable(std::string commandType,
                                                                                std::string cmd);
};

/// A request that waits in a queue.
struct Requester {
    using Callback = Base::Delegate<void(const Engine::HttpRequest&)>;

    std::string Url;
    std::optional<Engine::HttpForm> FormData;
    std::optional<Engine::HttpForm> WwwForm;
    Callback RequestResultCallback;
    Callback RequestFailCallback;
    Base::Delegate<void(const Engine::HttpRequest&, const std::string&)> DownloadResultCallback;
    std::string LocalPath{};
    int Status = 0;
};

} // namespace GM
