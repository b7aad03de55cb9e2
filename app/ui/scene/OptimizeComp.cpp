/*
 * Cuts the animation cost of crowds: InitAllNPCAnimOptimize walks the active objects and gives the
 * animated ones a controller, whose OnCreate sets the culling and the layer.
 */
#include "app/ui/scene/OptimizeComp.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace GM {

using namespace Engine;

void NPCOptimizeController::OnCreate() {
    if (auto* player = Owner().Get<ClipPlayer>()) {
        player->SetCulling(Culling::WhenUnseen);
    }
    if (auto* animator = Owner().Get<Animator>()) {
        animator->SetCulling(Culling::WhenUnseen);
    }
    Owner().SetLayerRecursively(Layers::Of("NPC"));
}

void OptimizeComp::InitAllNPCAnimOptimize(SceneObject& npcParent, const Base::UserData&) {
    npcParent.Walk(Search::ActiveOnly, [](SceneObject& object) {
        if (object.Get<ClipPlayer>() != nullptr || object.Get<Animator>() != nullptr) {
            // GetOrAdd makes a repeated call harmless, as an object that has its controller keeps
            // it.
            object.GetOrAdd<NPCOptimizeController>();
        }
    });
}

} // namespace GM
