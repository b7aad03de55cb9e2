#include "engine/Types.h"

#include "engine/scene/Types.h"

namespace Engine {

void RegisterTypes() {
    RegisterSceneTypes();
}

} // namespace Engine
