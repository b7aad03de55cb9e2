#pragma once

#include "app/battle/BattleTexts.h"
#include "app/shell/procedures/experience/ExperienceProcedure.h"
#include "app/shell/procedures/experience/ExperienceState.h"
#include "app/shell/services/update/AsyncUpdateResHelper.h"

namespace GM {

class ConfigLoad;
class XJBattleProcedure;

class BaseBattleState : public ExperienceState<XJBattleProcedure> {};

/// Where the machine starts, and where it goes when asked for a state that it lacks. Nothing happens in it.
class DefaultbattleState final : public BaseBattleState {};

/// A point of the campaign's timeline, as one of the sand table's three lists offers it.
struct TimelineSelection {
    enum class Kind { Scene, Time, Army };

    Kind kind = Kind::Time;
    int index = 0;
};

/// The Battle of the Xiang River, from its start panel to the home page. It holds what its states share:
///
///     Start -> Situation -> (Mask) -> Transfer <-> UpdateRes
///                  ^                     |
///                  +--- ChangeScene <----+ (by way of Preload when no scene is named)
///                          ^  |
///                          |  v
///                         Review
class XJBattleProcedure final : public ExperienceProcedure<XJBattleProcedure, DefaultbattleState> {
public:
    /// The sand table's row of the "Scene" table. A battle's row is its index.
    static constexpr int SituationSceneID = 1004;
    static constexpr int kBattleCount = 5;

    /// The resource group of a battle, by its index.
    [[nodiscard]] static std::string GroupOfBattle(int index);

    // What the states share. Each visit starts with these values.

    /// Where the timeline stood, in seconds, when the visitor left for a battle; 0 for nowhere.
    double m_LastTimelinePoint = 0;
    TimelineSelection m_LastTimeSelection;
    int m_CurBattleID = 0;
    BattleTexts texts;
    bool isGoingToReturnToHomeWeb = false;

    void ReadTexts(ConfigLoad& load);

    /// The one background updater; null while there is one already.
    [[nodiscard]] AsyncUpdateResHelper* CreateResUpdateHelper();
    void CloseResUpdateHelper();
    /// Closes the updater, stores the files that have arrived and aborts the rest.
    void DisposeBackGroundDownload();

    /// By way of MaskBattleState when there are files to store first.
    void ReturnToHomeWeb(bool goToMask);

    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void CreateUnitStates() override;

    std::unique_ptr<AsyncUpdateResHelper> m_UpdateResHelper;
};

} // namespace GM
