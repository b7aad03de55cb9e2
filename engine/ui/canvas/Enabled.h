#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {

/// The object's component of that type, unless it is switched off. Whether the object is active plays no part.
template <class T>
[[nodiscard]] T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

} // namespace Engine::UI
