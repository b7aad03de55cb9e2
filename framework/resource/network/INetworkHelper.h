#pragma once

#include "base/Bytes.h"
#include "base/Delegate.h"
#include "base/UserData.h"

#include <string>

namespace ZellFramework {

/// Tests whether a machine can be reached, and posts forms. Callbacks come on the main thread.
class INetworkHelper {
public:
    using PingCallback = Base::Delegate<void(bool isReachable)>;
    /// The reply's body, or null after a failure.
    using PostCallback = Base::Delegate<void(const Base::Bytes* reply)>;

    virtual ~INetworkHelper() = default;

    [[nodiscard]] virtual bool Connected() const = 0;
    virtual void CheckPing(const std::string& ipAddress, const PingCallback& callback) = 0;
    virtual void Connect(const std::string& ipAddress, int port, const Base::UserData& userData) = 0;
    /// Anything but a form of the engine's counts as an empty one.
    virtual void Post(const std::string& url, const Base::UserData& wwwForm, const PostCallback& callback) = 0;
};

} // namespace ZellFramework
