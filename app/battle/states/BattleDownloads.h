#pragma once

#include "app/battle/XJBattleProcedure.h"

namespace GM {

/// Fetches the five battles' groups behind the sand table, one at a time. Files that arrive are held back unsaved,
/// since storing them would make the timeline stutter.
class BattleDownloads final : public Base::Object {
public:
    /// A battle's index, how far it is (1 is ready) and a line for its button.
    Base::Signal<int, float, std::string_view> Changed;
    /// A group has arrived or has failed.
    Base::Signal<> GroupEnded;

    /// Looks afresh at what is missing, reports on every battle, and starts with the first that is incomplete.
    void Start(XJBattleProcedure& procedure);
    /// Aborts what is running. What has arrived stays held back.
    void Stop();

    [[nodiscard]] bool HasHeldFiles() const { return m_HasDownloadRes; }

private:
    void OnGroupEnded(const std::string& groupName, bool success);
    void Download(int battle, AsyncUpdateResHelper& updater);

    Base::Ref<XJBattleProcedure> m_Procedure; ///< Owns the updater. Null unless downloading has started.
    std::array<DownloadTaskStatus, XJBattleProcedure::kBattleCount> m_Status{};
    bool m_HasDownloadRes = false;
    /// A group failed because the disk was full: the others are not started, as they would only fill it again.
    bool m_IsDiskFull = false;
};

} // namespace GM
