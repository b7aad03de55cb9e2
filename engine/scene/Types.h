#pragma once

namespace Engine {

/// The importers of scenes, templates and texts.
void RegisterSceneTypes();

} // namespace Engine
