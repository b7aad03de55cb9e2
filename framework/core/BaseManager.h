#pragma once

#include "base/Object.h"

namespace ZellFramework {

/// The base of every manager. `FooManager` implements `IFooManager`, stands in the same namespace, is listed in its
/// layer's Types.h, and is reached through `ZellFacade::GetManager<IFooManager>()`. Main thread only.
class BaseManager : public Base::Object {
public:
    /// A higher one is ticked earlier and shut down later.
    [[nodiscard]] virtual int Priority() const { return 0; }

    /// Once a frame, with the frame's seconds scaled by the game speed, and unscaled.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;

    /// The manager lives on until the frame is over and may still be called: it should then do nothing.
    virtual void Shutdown() = 0;
};

} // namespace ZellFramework
