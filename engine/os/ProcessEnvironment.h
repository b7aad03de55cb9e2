#pragma once

namespace Engine {

/// Fills in what the libraries under the engine read from the environment as they start, so that a machine without a
/// desktop session or a sound card shows the app's own clear line and not their noise. Call it first thing in main,
/// while the program has a single thread: setting a variable races with any thread that reads one.
///
/// - XDG_RUNTIME_DIR, when it is missing or not absolute, becomes `lanternvale-runtime` in the user's cache folder,
///   open to this user alone. It stays from run to run, since programs started from the app may outlive it. Without
///   one, the search for a Wayland display prints an error before the window can say that there is no display at all.
/// - ALSOFT_LOGLEVEL, when it is missing, becomes 0: OpenAL Soft then keeps quiet about a sound card that it cannot
///   open, which the audio reports itself. Set it to 3 to see why a card was not opened.
void PrepareProcessEnvironment();

} // namespace Engine
