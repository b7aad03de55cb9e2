#pragma once

namespace Engine {

void RegisterVideoTypes();

} // namespace Engine
