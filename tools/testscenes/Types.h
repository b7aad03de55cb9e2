#pragma once

namespace GM {

void RegisterTestSceneTypes();

} // namespace GM
