#pragma once

#include <string>
#include <vector>

namespace GM {

/// A download helper that holds a finished resource back until it is told to complete. Meanwhile it fires
/// MsgEvent::Download::DownloadFinally every frame, and its download's time-out runs on. Keep one in a Base::Ref.
class IABDownload {
public:
    virtual ~IABDownload() = default;

    /// Such as "Drum.dat"; empty when it is idle or fetching something that is not in the resource map.
    [[nodiscard]] virtual const std::string& ABResourceName() const = 0;
    [[nodiscard]] virtual bool IsABAsset() const = 0;
    /// The transfer has finished.
    [[nodiscard]] virtual bool IsDone() const = 0;

    /// Fails a transfer that is still running; its partial file stays.
    virtual void ForceStopDownload() = 0;
    /// Hands a finished transfer to the resource manager, which checks and stores it inside this call.
    virtual void InvokeCompleteCallback() = 0;

    virtual void StopFireCompleteEvent() = 0;
    /// For a new listener, who missed the announcement.
    virtual void ResumeFireCompleteEvent() = 0;
};

/// Those of the download component's helpers that are one.
[[nodiscard]] std::vector<IABDownload*> GetAllABDownloads();

} // namespace GM
