/*
 * Bundles the callbacks that travel with one upload from the moment it is queued until its end is
 * reported. The delegates are held as members and handed out by reference. Depending on the
 * constructor some may be empty, and only the one with several parameters checks for that.
 */
#pragma once

#include "base/Delegate.h"

#include <string>

namespace GM {

using CloudUploadSuccessCallback = Base::Delegate<void(const std::string& uploadID, const std::string& fileLocalPath,
                                                       const std::string& cloudDownloadUri)>;
using CloudUploadFailureCallback =
    Base::Delegate<void(const std::string& uploadID, const std::string& fileLocalPath, const std::string& errorMsg)>;
using CloudUploadUpdateCallback =
    Base::Delegate<void(const std::string& uploadID, const std::string& fileLocalPath, float progress)>;

/// Who hears how an upload ended: exactly one of success and failure is called. Progress is not reported.
class CloudUploadCallbacks {
public:
    /// Nobody.
    CloudUploadCallbacks() = default;
    // Nothing is checked here, unlike in the constructor below, and the failure and update
    // callbacks stay empty.
    explicit CloudUploadCallbacks(const CloudUploadSuccessCallback& success) : m_UploadSuccessCallback(success) {}
    /// Throws when `success` is empty.
    CloudUploadCallbacks(const CloudUploadSuccessCallback& success, const CloudUploadFailureCallback& failure,
                         const CloudUploadUpdateCallback& update = {});

    // The references point into this object, so they hold only as long as it does.
    [[nodiscard]] const CloudUploadSuccessCallback& UploadSuccessCallback() const { return m_UploadSuccessCallback; }
    [[nodiscard]] const CloudUploadFailureCallback& UploadFailureCallback() const { return m_UploadFailureCallback; }
    [[nodiscard]] const CloudUploadUpdateCallback& UploadUpdateCallback() const { return m_UploadUpdateCallback; }

private:
    CloudUploadSuccessCallback m_UploadSuccessCallback;
    CloudUploadFailureCallback m_UploadFailureCallback;
    CloudUploadUpdateCallback m_UploadUpdateCallback;
};

} // namespace GM
