#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class Camera;
class DrawList;

/// A list to draw, and where. The list must stay as it is until the pass has been drawn.
struct PlacedList {
    const DrawList* list = nullptr;

    /// From the list's space to world space in a camera's pass; to pixels from the bottom left in the overlay.
    glm::mat4 transform{1};

    /// Lower draws first. In a camera's pass lists are sorted with the transparent things (queue 3000) by this and
    /// then from far to near, and are hidden by nearer opaque things. Ties keep the order in which they were given.
    int order = 0;
};

/// What brings flat triangles into a frame: the canvases. Register it with Use<Graphics>().AddSource.
///
/// It is asked at the start of each pass, also within Camera::Render, so that is the time to finish layout and refill
/// lists. It must not render from there. `size` is that of the picture being drawn, in pixels.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    /// Appends what this camera should draw; checking layers against Camera::Sees is up to the source.
    virtual void CollectForCamera(const Camera& camera, glm::ivec2 size, std::vector<PlacedList>& lists) = 0;

    /// Appends what lies over the whole screen, after every camera. It is drawn even if no camera is enabled.
    virtual void CollectOverlay(glm::ivec2 size, std::vector<PlacedList>& lists) = 0;
};

} // namespace Engine
