#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine::UI {

/// What a template wires to an event, apart from the handlers that code adds: it switches an object on or off.
struct Reaction {
    Base::Ref<SceneObject> target;
    bool active = true;

    void DeclareFields(Base::Fields& fields);
};

/// Takes a copy, because a reaction may change the list.
void Run(std::vector<Reaction> reactions);

} // namespace Engine::UI
