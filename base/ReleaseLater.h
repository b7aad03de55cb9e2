#pragma once

#include <memory>

namespace Base {

/// Keeps `garbage` alive until the frame is over. For whatever may be dropped inside its own callback:
///
///     ReleaseLater(std::move(m_Updater)); // a unique_ptr or a shared_ptr; null is fine
///
/// Main thread only.
void ReleaseLater(std::shared_ptr<const void> garbage);

/// Frees all that is waiting, oldest first, and whatever that releases in turn. The engine calls it last in each
/// frame, after destroyed scene objects have gone; a test without the engine calls it by hand.
void FlushReleases();

} // namespace Base
