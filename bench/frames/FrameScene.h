#pragma once

#include "engine/scene/Runtime.h"

#include <string>

namespace Bench {

/// Installs in `runtime`, which owns it, the window that the frame rows are measured in: Offscreen, 1280 x 720.
void InstallFrameWindow(Engine::Runtime& runtime);

/// The frame window, then the made content of build/content (so run from the project's root), then the scene at
/// `scenePath` there, loaded at once. The types of its components must be registered first.
void LoadContentScene(Engine::Runtime& runtime, const std::string& scenePath);

} // namespace Bench
