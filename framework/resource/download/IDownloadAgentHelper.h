#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "base/UserData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZellFramework {

struct DownloadAgentHelperUpdateBytesEventArgs {
    /// Valid during the call only.
    Base::ByteView Bytes;
};

struct DownloadAgentHelperUpdateLengthEventArgs {
    int DeltaLength = 0;
};

struct DownloadAgentHelperCompleteEventArgs {
    /// The bytes received in this transfer.
    std::int64_t Length = 0;
};

struct DownloadAgentHelperErrorEventArgs {
    /// The partial file cannot be resumed.
    bool DeleteDownloading = false;
    std::string ErrorMessage;
};

/// Bytes of a file, both ends included.
struct ByteRange {
    std::int64_t fromPosition = 0;
    std::optional<std::int64_t> toPosition;
};

/// A transfer that brings fewer than `bytesPerSecond` a second for `seconds` on end fails as a time-out, however
/// steadily it trickles; the manager's time-out catches one that falls silent. The defaults are every download's.
struct LowSpeedLimit {
    int bytesPerSecond = 1024;
    int seconds = 30;
};

/// Carries out one transfer at a time for a download agent. Any handler may reset it.
class IDownloadAgentHelper {
public:
    virtual ~IDownloadAgentHelper() = default;

    Base::Signal<const DownloadAgentHelperUpdateBytesEventArgs&> DownloadAgentHelperUpdateBytes;
    Base::Signal<const DownloadAgentHelperUpdateLengthEventArgs&> DownloadAgentHelperUpdateLength;
    Base::Signal<const DownloadAgentHelperCompleteEventArgs&> DownloadAgentHelperComplete;
    Base::Signal<const DownloadAgentHelperErrorEventArgs&> DownloadAgentHelperError;
    /// The server ignored the range: the bytes that follow begin at the start of the file.
    Base::Signal<> DownloadAgentHelperRestart;

    virtual void Download(const std::string& uri, std::optional<ByteRange> range, const Base::UserData& userData) = 0;

    /// Cancels the transfer, if there is one.
    virtual void Reset() = 0;
};

} // namespace ZellFramework
