#pragma once

#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

enum class TypeShutdown { None, Restart, Quit };

/// The registry of host components, one of each type, and the way to end or restart the app. Main thread only.
namespace RunTimeFacade {

/// The index of the scene that holds the host components.
inline constexpr int ZellFrameworkSceneId = 0;

/// A second component of the same type is logged and refused.
void RegisterComp(BaseComp* comp);

/// Works out AllCompIsReady again.
void CompReady();
[[nodiscard]] bool AllCompIsReady();

/// The component of exactly that type; null when there is none, as for all of them after Shutdown.
[[nodiscard]] BaseComp* GetComp(Base::Type type);
template <class Comp>
[[nodiscard]] Comp* GetComp() {
    return static_cast<Comp*>(GetComp(Base::Type::Of<Comp>()));
}
/// By full or short type name.
[[nodiscard]] BaseComp* GetComp(std::string_view typeName);

/// Empties the registry now. At the end of the frame the framework shuts down, and the app quits or starts again.
void Shutdown(TypeShutdown kind);

} // namespace RunTimeFacade
} // namespace ZellStage::Runtime
