#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "framework/core/task/BaseTask.h"

#include <vector>

namespace ZellFramework {

class IDownloadAgentHelper;

struct DownloadProgressEventArgs {
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    /// How much of the file there is, with what an earlier attempt left.
    std::int64_t CurrentLength = 0;
    Base::UserData UserData;
    /// In DownloadUpdate, the block that has just come, which ends at CurrentLength; valid during the call only. Empty
    /// in the other events, and for a block that the helper reported by its length alone.
    Base::ByteView Block;
};
using DownloadStartEventArgs = DownloadProgressEventArgs;
using DownloadUpdateEventArgs = DownloadProgressEventArgs;
using DownloadSuccessEventArgs = DownloadProgressEventArgs;

struct DownloadFailureEventArgs {
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    std::string ErrorMessage;
    Base::UserData UserData;
    /// The disk had no room for what came. The partial file is gone, to give the room back; trying again cannot help
    /// until room is made.
    bool IsDiskFull = false;
};

struct DownloadEvents {
    Base::Signal<const DownloadStartEventArgs&> DownloadStart;
    /// Once for each block received.
    Base::Signal<const DownloadUpdateEventArgs&> DownloadUpdate;
    Base::Signal<const DownloadSuccessEventArgs&> DownloadSuccess;
    Base::Signal<const DownloadFailureEventArgs&> DownloadFailure;
};

/// Where a download is gathered until it is whole. It outlives a failure and the program, and is resumed.
[[nodiscard]] inline std::string PartialDownloadPath(const std::string& downloadPath) {
    return downloadPath + ".download";
}

/// Fetches files, each agent one at a time. Main thread only. Handlers may add and remove downloads.
class IDownloadManager : public DownloadEvents {
public:
    static constexpr int OneMegaBytes = 1024 * 1024;
    static constexpr float DefaultTimeout = 30;

    virtual ~IDownloadManager() = default;

    [[nodiscard]] virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    [[nodiscard]] virtual int TotalAgentCount() const = 0;
    [[nodiscard]] virtual int FreeAgentCount() const = 0;
    [[nodiscard]] virtual int WorkingAgentCount() const = 0;
    [[nodiscard]] virtual int WaitingTaskCount() const = 0;

    /// How many bytes are gathered before they are written. A download keeps the value that it was added with.
    [[nodiscard]] virtual int FlushSize() const = 0;
    virtual void SetFlushSize(int bytes) = 0;
    /// Real seconds of silence after which a download fails. A download keeps the value that it was added with.
    [[nodiscard]] virtual float Timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;

    /// Bytes a second, over the last ten seconds.
    [[nodiscard]] virtual float CurrentSpeed() const = 0;

    /// Adds an agent. The helper is held weakly.
    virtual void AddDownloadAgentHelper(IDownloadAgentHelper* helper) = 0;

    [[nodiscard]] virtual TaskInfo GetDownloadInfo(int serialId) const = 0;
    [[nodiscard]] virtual std::vector<TaskInfo> GetDownloadInfos(std::string_view tag) const = 0;
    [[nodiscard]] virtual std::vector<TaskInfo> GetAllDownloadInfos() const = 0;

    /// Returns the serial id. On success the file replaces whatever is at `downloadPath`.
    virtual int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                            const Base::UserData& userData = {}, int priority = BaseTask::DefaultPriority,
                            std::string_view tag = {}) = 0;

    /// A removed download reports nothing more, and leaves its partial file.
    virtual bool RemoveDownload(int serialId) = 0;
    virtual int RemoveDownloads(std::string_view tag) = 0;
    virtual int RemoveAllDownloads() = 0;
};

} // namespace ZellFramework
