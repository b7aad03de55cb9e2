#pragma once

#include <filesystem>

namespace Engine {

/// Fills in, for one run of the program, what the libraries under the engine read from the environment as they start,
/// so that a machine without a desktop session or a sound card shows the app's own clear line and not their noise.
/// Make one first thing in main, while the program has a single thread: setting a variable races with any thread
/// that reads one.
///
/// - XDG_RUNTIME_DIR, when it is missing or not absolute, becomes a new folder of this run's own, open to this user
///   alone and removed with this object. Without it, the search for a Wayland display prints an error before the
///   window can say that there is no display at all.
/// - ALSOFT_LOGLEVEL, when it is missing, becomes 0: OpenAL Soft then keeps quiet about a sound card that it cannot
///   open, which the audio reports itself. Set it to 3 to see why a card was not opened.
class ProcessEnvironment {
public:
    ProcessEnvironment();
    ~ProcessEnvironment();
    ProcessEnvironment(const ProcessEnvironment&) = delete;
    ProcessEnvironment& operator=(const ProcessEnvironment&) = delete;

private:
    /// Empty when the environment had a runtime folder.
    std::filesystem::path m_RuntimeFolder;
};

} // namespace Engine
