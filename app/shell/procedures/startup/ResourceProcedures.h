#pragma once

#include "app/shell/procedures/ProcedureBasics.h"
#include "app/shell/procedures/home/RestartDialog.h"

// The short steps of the start-up chain; docs/start-up.md draws all of it.

namespace GM {

/// Picks the chain's path by resource mode.
class SplashProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

/// Package mode: reads the list of the resources that came with the app.
class InitResourcesProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_InitResourcesComplete = false;
};

/// Downloads the version list that the version check described. After a failure it waits, with a dialog that
/// restarts the app or quits.
class UpdateVersionProcedure final : public ListeningProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    bool m_UpdateVersionComplete = false;
    RestartDialog m_Dialog;
};

/// Compares the stored resources with the version list. A list that cannot be read leaves it waiting, with the same
/// dialog.
class CheckResourcesProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    void OnChecked(int movedCount, int removedCount, int updateCount, std::int64_t totalLength,
                   std::int64_t totalCompressedLength);

    /// None until the check is over.
    std::optional<int> m_UpdateResourceCount;
    RestartDialog m_Dialog;
};

} // namespace GM
