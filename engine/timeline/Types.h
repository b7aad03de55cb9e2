#pragma once

namespace Engine {

/// The director and the importer of timelines.
void RegisterTimelineTypes();

} // namespace Engine
