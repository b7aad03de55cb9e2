#pragma once

#include "engine/render/Graphics.h"

#include <string>
#include <vector>

namespace Preview {

struct Options {
    /// Scenes, templates, models, panels and materials, all shown together.
    std::vector<std::string> assets;
    /// Folders that hold "Assets"; a later one hides an earlier.
    std::vector<std::string> roots;
    glm::ivec2 size{1280, 720};
    float seconds = 0;

    /// The object whose pose, and camera if it has one, to look from; or "x,y,z,pitch,yaw[,field of view]".
    std::string camera;
    /// Pitch, yaw and optionally zoom of a camera that frames the models.
    std::vector<float> orbit;

    std::vector<std::string> show;
    std::vector<std::string> hide;
    /// Each "path:Component={fields}".
    std::vector<std::string> set;
};

struct Result {
    Engine::Bitmap picture;
    Engine::DrawCounts counts;
};

/// Starts an engine of its own, with no display. Components that the engine does not know are skipped.
[[nodiscard]] Result Render(const Options& options);

} // namespace Preview
