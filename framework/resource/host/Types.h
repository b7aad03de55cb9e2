#pragma once

namespace ZellStage::Runtime {

/// Registers this layer's components and helpers, and the managers behind them.
void RegisterResourceHostTypes();

} // namespace ZellStage::Runtime
