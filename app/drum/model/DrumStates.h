#pragma once

#include "framework/core/fsm/Fsm.h"

/// The states of a drum's own machine; see BaseDrum::InitUnitStateFsm.
namespace GM {

class BaseDrum;

/// Logs that the drum has entered it.
class BaseDrumState : public ZellFramework::FsmState<BaseDrum> {
public:
    void OnEnter() override;
};

class DefaultDrumState : public BaseDrumState {};
class TopScaleDrumState : public BaseDrumState {};
class BottomScaleDrumState : public BaseDrumState {};
class BodyScaleDrumState : public BaseDrumState {};

} // namespace GM
