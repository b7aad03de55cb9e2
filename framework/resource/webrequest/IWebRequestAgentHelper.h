#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "base/UserData.h"

#include <optional>
#include <string>

namespace ZellFramework {

struct WebRequestAgentHelperCompleteEventArgs {
    /// Owned here, as the helper is reset before anyone reads them.
    std::shared_ptr<const Base::Bytes> WebResponseBytes;
};

struct WebRequestAgentHelperErrorEventArgs {
    std::string ErrorMessage;
};

/// Carries out one exchange at a time for a web-request agent. Either handler may reset it.
class IWebRequestAgentHelper {
public:
    virtual ~IWebRequestAgentHelper() = default;

    Base::Signal<const WebRequestAgentHelperCompleteEventArgs&> WebRequestAgentHelperComplete;
    Base::Signal<const WebRequestAgentHelperErrorEventArgs&> WebRequestAgentHelperError;

    /// With no post data, the user data decides between a GET and a form post. A reply longer than `maxReplyBytes`
    /// is an error, and no more of it is kept.
    virtual void Request(const std::string& uri, const std::optional<Base::Bytes>& postData, std::size_t maxReplyBytes,
                         const Base::UserData& userData) = 0;

    /// Cancels the exchange, if there is one.
    virtual void Reset() = 0;
};

} // namespace ZellFramework
