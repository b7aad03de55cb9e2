/*
 * Stores reactions and carries them out in list order.
 */
#include "engine/ui/Reaction.h"

namespace Engine::UI {

void Reaction::DeclareFields(Base::Fields& fields) {
    fields("target", target);
    fields("active", active);
}

void Run(std::vector<Reaction> reactions) {
    for (const Reaction& reaction : reactions) {
        // A reaction without a target is skipped, and the rest still run.
        if (reaction.target) {
            reaction.target->SetActive(reaction.active);
        }
    }
}

} // namespace Engine::UI
