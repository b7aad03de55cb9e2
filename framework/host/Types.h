#pragma once

namespace ZellStage::Runtime {

/// Registers the host components and helpers of this folder, and the core's managers.
void RegisterHostTypes();

} // namespace ZellStage::Runtime
