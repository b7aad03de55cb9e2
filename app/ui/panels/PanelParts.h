#pragma once

#include "base/Format.h"
#include "engine/ui/Button.h"

namespace GM {

/// The first component of that type on or below the object at `path`; throws an error that names the place.
template <class T>
T* RequireInside(const Engine::SceneObject& root, std::string_view path) {
    Engine::SceneObject& top = root.Require(path);
    T* found = top.FindInChildren<T>(Engine::Search::IncludeInactive);
    if (found == nullptr) {
        throw Base::Error(Base::Format("'{0}' has no {1} inside it.", top.Path(), Base::Type::Of<T>().Name()));
    }
    return found;
}

/// Has the first button on or below `path` of the panel run the action.
template <class Action>
void OnClick(Engine::Component& panel, std::string_view path, Action action) {
    RequireInside<Engine::UI::Button>(panel.Owner(), path)->Clicked.Add(&panel, std::move(action));
}

} // namespace GM
