#pragma once

#include "framework/host/BaseComp.h"

namespace GM {

class BaseOptimizeController : public Engine::Component {
public:
    virtual void Init(const Base::UserData& userData) = 0;
};

/// Spares its object's animation while nobody sees it, and moves the object and all below it to the layer "NPC".
class NPCOptimizeController final : public BaseOptimizeController {
public:
    void Init(const Base::UserData&) override {}

private:
    void OnCreate() override;
};

/// Makes crowds cheap.
class OptimizeComp final : public ZellStage::Runtime::BaseComp {
public:
    /// Gives each active animated object on or below `npcParent` one NPCOptimizeController.
    void InitAllNPCAnimOptimize(Engine::SceneObject& npcParent, const Base::UserData& userData = {});
};

} // namespace GM
