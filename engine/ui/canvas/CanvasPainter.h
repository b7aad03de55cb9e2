#pragma once

#include "engine/ui/canvas/Painting.h"

namespace Engine::UI {

class Graphic;

/// Walks a canvas and turns its graphics into triangles and hit areas.
class CanvasPainter {
public:
    /// Brings the paintings of a root that has been laid out up to date. One that nothing has touched is left alone.
    void Paint(Canvas& root);

private:
    void PaintSheet(Canvas& canvas, const PaintState& state);
    void PaintChild(SceneObject& object, PaintState state, Painting& painting);
    void PaintObject(SceneObject& object, PaintState state, Painting& painting);
    void Draw(Graphic& graphic, const PaintState& state, DrawList& list);

    std::vector<DrawVertex> m_Vertices;
};

} // namespace Engine::UI
