#pragma once

#include <string>

// `Name` is a resource's full name, such as "Drum.dat". Lengths are bytes.

namespace ZellFramework {

/// A download starts, or starts again.
struct ResourceUpdateStartEventArgs {
    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    /// What an earlier attempt left to resume from.
    int CurrentLength = 0;
    int CompressedLength = 0;
    int RetryCount = 0;
};

struct ResourceUpdateChangedEventArgs {
    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    int CurrentLength = 0;
    int CompressedLength = 0;
};

/// A resource has been verified and stored.
struct ResourceUpdateSuccessEventArgs {
    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    int Length = 0;
    int CompressedLength = 0;
};

/// One attempt failed. It was the last when the two counts are equal.
struct ResourceUpdateFailureEventArgs {
    std::string Name;
    std::string DownloadUri;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
    /// The disk had no room for it. It is not tried again, and the update of its group stops: the rest would only
    /// find the disk full too.
    bool IsDiskFull = false;

    /// Whether it will be tried again.
    [[nodiscard]] bool IsFinal() const { return IsDiskFull || RetryCount >= TotalRetryCount; }
};

/// No resource of any group is left to update.
struct ResourceUpdateAllCompleteEventArgs {};

struct ResourceApplySuccessEventArgs {
    std::string Name;
    std::string ApplyPath;
    std::string ResourcePackPath;
    int Length = 0;
    int CompressedLength = 0;
};

struct ResourceApplyFailureEventArgs {
    std::string Name;
    std::string ResourcePackPath;
    std::string ErrorMessage;
};

} // namespace ZellFramework
