#pragma once

namespace GM {

/// What the battle's scenes, templates and timelines name.
void RegisterBattleTypes();

} // namespace GM
