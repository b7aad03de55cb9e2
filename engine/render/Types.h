#pragma once

namespace Engine {

/// Cameras, lights and renderers, and the importers of pictures, sprites, materials, shaders and models.
void RegisterRenderTypes();

} // namespace Engine
