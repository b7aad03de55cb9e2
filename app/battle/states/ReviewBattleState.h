#pragma once

#include "app/battle/XJBattleProcedure.h"

namespace GM {

class BaseBattleController;
class BattlePanel;
class HotspotPanel;
struct HotspotInfo;

/// Inside one battle's scene: its view points, its narration and its hotspots.
class ReviewBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void ListenToNarration();
    void OnPanelOpened();
    void SetNarrating(bool on);
    void OnHotspot(const HotspotInfo& hotspot);
    void OnBack();

    Base::Ref<BaseBattleController> m_BattleController;
    Base::Ref<BattlePanel> m_BattlePanel;
    Base::Ref<HotspotPanel> m_HotspotPanel; ///< The last one opened; it closes itself.
    std::optional<int> m_CurrentSoundID;
    bool m_IsNarrating = false; ///< What the visitor wants, which a sound that is still loading cannot follow yet.
};

} // namespace GM
