#pragma once

#include "app/shell/services/update/BaseUpdateResHelper.h"

namespace GM {

/// The update behind the visitor's back. Every missing file downloads at once and none times out, so the owner may hold
/// them all back until storing them disturbs nothing, even past this helper's shutdown.
class AsyncUpdateResHelper : public BaseUpdateResHelper {
public:
    AsyncUpdateResHelper();

    /// The group's name and whether all went well, once every missing file has arrived or has failed for good; and
    /// again after every later bundle download that finishes, until the helper is shut down.
    Base::Signal<const std::string&, bool> AllResDownloadComplete;

    void Shutdown() override;

private:
    /// Any update that is running, whoever started it.
    [[nodiscard]] bool StopsUpdateOnShutdown() const override { return true; }
    void OnUpToDate() override;
    void OnUpdating(int missingCount) override;
    void OnFileStarted(const std::string& name) override;
    void OnFileArrived(const std::string& name) override;
    void OnFileStored(const std::string& name) override;
    void OnStrayFileStored(const std::string& name) override;
    void OnFileFailed(const std::string& name) override;
    void OnFileSettled() override;

    /// Counted, not read off the entries: a file between two attempts has none, and would seem to be no longer Doing.
    int m_MissingCount = 0;
};

/// The background update for an owner that wants its progress without the size text.
class TestUpdateResHelper final : public AsyncUpdateResHelper {
public:
    TestUpdateResHelper();

    Base::Signal<const std::string&, float> ResUpdateChanged;
};

} // namespace GM
