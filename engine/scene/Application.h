#pragma once

#include "base/Signal.h"

#include <string>
#include <vector>

namespace Engine {

/// What the program tells the engine about this run. Folders are absolute and have no trailing slash.
struct ApplicationSettings {
    std::string version = "1.0.0";
    /// The platform name that the app reports and whose resources it fetches.
    std::string platform = "Android";
    /// True when the app runs on the unpacked content, as its authors do.
    bool isEditor = false;
    /// True for a development build, one with its assertions on.
    bool isDebugBuild = false;

    std::string projectFolder;    ///< Holds the unpacked "Assets" folder.
    std::string dataFolder;       ///< The program's own read-only data.
    std::string streamingFolder;  ///< Files shipped beside the program and read as they are.
    std::string persistentFolder; ///< Written by the app and kept.
    std::string cacheFolder;      ///< Written by the app; may be emptied at any time.
    std::string galleryFolder;    ///< Where the visitor's pictures go.

    /// The scenes that Scenes::LoadByIndex knows, by asset name. The first is where the app starts and restarts.
    std::vector<std::string> firstScenes;

    /// Lets a viewer that links only the engine open the app's scenes.
    bool skipUnknownComponents = false;
};

/// The running program. Main thread only.
namespace Application {

[[nodiscard]] const ApplicationSettings& Settings();

/// What the main loop aims for; 0 or less for as fast as it can.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether frames go on while the window is not in front.
[[nodiscard]] bool RunsInBackground();
void SetRunsInBackground(bool runs);

/// Raised by whoever learns that memory is short.
[[nodiscard]] Base::Signal<>& LowMemory();

/// Takes effect at the end of the frame: OnApplicationQuit hooks run, then every scene is destroyed.
void Quit(int exitCode = 0);

} // namespace Application
} // namespace Engine
