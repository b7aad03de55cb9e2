#pragma once

#include "engine/ui/Geometry.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Engine::UI {

class LayoutGroup;

/// Runs the fitters and layouts of a subtree and puts its objects where their anchors say: all widths first, since the
/// height of a text follows from its width. Branches that have not changed are passed over.
class LayoutPass {
public:
    static void Run(SceneObject& top);

private:
    static void Visit(SceneObject& object, Axis axis, const LayoutGroup* parentLayout);
};

} // namespace Engine::UI
