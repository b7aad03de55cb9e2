/*
 * Builds the error that Cast raises on a mismatch, outside the header's template.
 */
#include "framework/core/event/BaseEventArgs.h"

#include "framework/core/Require.h"

namespace ZellFramework {

void BaseEventArgs::ThrowBadCast(Base::Type wanted) const {
    Fail("an event handler takes {0}, but the event is a {1}", wanted, GetType());
}

} // namespace ZellFramework
