#pragma once

#include "base/Delegate.h"

#include <functional>

/// Moves work between the main thread and others. An exception that leaves either kind of action is logged.
namespace Engine::Dispatcher {

/// From any thread: runs the action on the main thread at the start of the next frame. Give it an owner, on the main
/// thread, and it is skipped if that owner is gone by then. What waits when the Runtime ends is dropped.
void Post(const Base::Action& action);

/// From the main thread: runs the job on a thread of its own. The Runtime waits for it before it ends, so the job's
/// owner must have a way to cut a long one short.
void RunInBackground(std::function<void()> job);

} // namespace Engine::Dispatcher
