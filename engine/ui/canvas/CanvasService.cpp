/*
 * Keeps root canvases laid out and answers the renderer and the pointer from the same paintings.
 * Each request lays a root out and paints it before reading its sheets, so results match the
 * current objects. Nested canvases are reached through their root, which is why the loops skip
 * them.
 */
#include "engine/ui/canvas/CanvasService.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/canvas/LayoutPass.h"

#include <ranges>

namespace Engine::UI {

namespace {

SceneObject* FrontmostAt(const Ray& ray, const Painting& painting) {
    // Areas are stored in painting order, so the last one that contains the point is in front. The
    // rectangle is in the object's space but the clip is in the canvas's, hence the conversion.
    for (const HitArea& area : std::views::reverse(painting.hitAreas)) {
        const std::optional<Vec2> point = PointOnPlane(ray, area.toCanvas);
        if (point && area.rect.Contains(*point) &&
            (!area.clip || area.clip->Contains(area.toCanvas * Vec4(*point, 0, 1)))) {
            return area.object;
        }
    }
    return nullptr;
}

} // namespace

CanvasService::CanvasService() {
    Use<Graphics>().AddSource(this);
}

void CanvasService::LayOut(Canvas& root, Vec2 pixels) {
    root.Fit(pixels);
    LayoutPass::Run(root.Owner());
}

SceneObject* CanvasService::HitTest(Vec2 screen) {
    SceneObject* best = nullptr;
    std::pair<bool, int> bestRank;
    for (Canvas* root : m_Canvases) {
        const CanvasMode mode = root->EffectiveMode();
        const bool unseen = mode == CanvasMode::Camera && !root->GetCamera()->IsActiveAndEnabled();
        if (!root->IsRoot() || !root->Raycasts() || unseen) {
            continue;
        }
        LayOut(*root);
        const std::optional<Ray> ray = root->RayAt(screen);
        if (!ray) {
            continue;
        }
        m_Painter.Paint(*root);
        for (const Canvas* sheet : root->m_Painting->sheets) {
            // Pairs compare the overlay flag first, so an overlay at order 0 beats a camera's
            // sheet at order 500. Equal ranks go to the later sheet.
            const std::pair rank(mode == CanvasMode::Overlay, sheet->SortingOrder());
            // The null test lets a first hit with a negative order through, which would lose
            // against the initial rank of (false, 0).
            SceneObject* hit = best == nullptr || rank >= bestRank ? FrontmostAt(*ray, *sheet->m_Painting) : nullptr;
            if (hit != nullptr) {
                best = hit;
                bestRank = rank;
            }
        }
    }
    return best;
}

void CanvasService::OnPhase(Phase phase) {
    if (phase != Phase::Settle) {
        return;
    }
    for (Canvas* canvas : m_Canvases) {
        if (canvas->IsRoot()) {
            LayOut(*canvas);
        }
    }
}

void CanvasService::CollectForCamera(const Camera& camera, glm::ivec2 size, std::vector<PlacedList>& drawings) {
    for (Canvas* canvas : m_Canvases) {
        if (!canvas->IsRoot()) {
            continue;
        }
        if (canvas->Mode() == CanvasMode::World && camera.Sees(canvas->Owner().Layer())) {
            canvas->FitDetailTo(camera, size);
            Collect(*canvas, size, drawings);
        } else if (canvas->Mode() == CanvasMode::Camera && canvas->GetCamera() == &camera) {
            Collect(*canvas, size, drawings);
        }
    }
}

void CanvasService::CollectOverlay(glm::ivec2 size, std::vector<PlacedList>& drawings) {
    for (Canvas* canvas : m_Canvases) {
        if (canvas->EffectiveMode() == CanvasMode::Overlay && canvas->IsRoot()) {
            Collect(*canvas, size, drawings);
        }
    }
}

void CanvasService::Collect(Canvas& root, Vec2 pixels, std::vector<PlacedList>& drawings) {
    // Fitted anew for each picture, as cameras may draw at different sizes.
    LayOut(root, pixels);
    m_Painter.Paint(root);
    for (const Canvas* sheet : root.m_Painting->sheets) {
        if (const DrawList& list = sheet->m_Painting->list; !list.Empty()) {
            // Vertices are already in the root's space, so nested sheets take the root's matrix as
            // well. The list is lent by pointer and changes when the sheet is next painted.
            drawings.push_back({&list, root.Owner().LocalToWorld(), sheet->SortingOrder()});
        }
    }
}

} // namespace Engine::UI
