#pragma once

namespace GM {

void RegisterReleaseTypes();

} // namespace GM
