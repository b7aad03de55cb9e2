#pragma once

namespace Engine {

/// The UI components and the font importer.
void RegisterUITypes();

} // namespace Engine
