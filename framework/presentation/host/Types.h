#pragma once

namespace ZellStage::Runtime {

/// Registers the UI, entity, sound and scene components, their default helpers and their managers.
void RegisterPresentationHostTypes();

} // namespace ZellStage::Runtime
