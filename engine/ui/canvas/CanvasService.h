#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/CanvasPainter.h"

namespace Engine::UI {

/// Keeps the enabled canvases laid out, hands their triangles to the renderer, and finds what is under a point.
class CanvasService final : public Service, public DrawSource {
public:
    CanvasService();

    void Add(Canvas& canvas) { m_Canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_Canvases, &canvas); }

    /// Fits a root canvas to a picture of that size and runs its layouts.
    static void LayOut(Canvas& root, Vec2 pixels = Screen::Size());

    /// Overlays come before what cameras draw.
    [[nodiscard]] SceneObject* HitTest(Vec2 screen);

    void OnPhase(Phase phase) override;
    void CollectForCamera(const Camera& camera, glm::ivec2 size, std::vector<PlacedList>& drawings) override;
    void CollectOverlay(glm::ivec2 size, std::vector<PlacedList>& drawings) override;

private:
    void Collect(Canvas& root, Vec2 pixels, std::vector<PlacedList>& drawings);

    std::vector<Canvas*> m_Canvases;
    CanvasPainter m_Painter;
};

} // namespace Engine::UI
