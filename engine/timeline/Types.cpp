/*
 * Registers Director as a type and sets up the importer that turns .timeline files into Timeline
 * assets.
 */
#include "engine/timeline/Types.h"

#include "engine/scene/Assets.h"
#include "engine/timeline/Director.h"

namespace Engine {

void RegisterTimelineTypes() {
    Base::TypeRegistry::Register<Director>();
    Assets::RegisterJsonImporter<Timeline>(".timeline");
}

} // namespace Engine
