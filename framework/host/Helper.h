#pragma once

#include "engine/scene/Component.h"

namespace ZellStage::Runtime::Helper {

[[nodiscard]] Engine::Component* CreateHelper(std::string_view helperTypeName, Base::Type base,
                                              std::string_view objectName, Engine::SceneObject* parent);

/// A new scene object with a component of the registered type that has that full name. Null, after a warning, when
/// there is no such type or it does not derive from T. Under a parent, the object has the parent's pose and layer.
template <class T>
[[nodiscard]] T* CreateHelper(std::string_view helperTypeName, std::string_view objectName = "Helper",
                              Engine::SceneObject* parent = nullptr) {
    return dynamic_cast<T*>(CreateHelper(helperTypeName, Base::Type::Of<T>(), objectName, parent));
}

} // namespace ZellStage::Runtime::Helper
