#pragma once

namespace GM {

/// The panels, widgets, cameras, entities and scene behaviours that both experiences share.
void RegisterUITypes();

} // namespace GM
