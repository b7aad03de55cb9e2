#pragma once

namespace Engine {

/// Makes every component and asset kind of the engine known by name.
void RegisterTypes();

} // namespace Engine
