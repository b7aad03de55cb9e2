#pragma once

#include "base/ReleaseLater.h"

#include <optional>
#include <span>
#include <string>

/// What both experiences ask of the resources. The operations on downloads are safe while the app shuts down.
namespace GM::ExperienceResources {

/// False in editor and package mode, where everything is there already.
[[nodiscard]] bool AreDownloaded();

/// The first of these groups that exists and is not yet whole.
[[nodiscard]] std::optional<std::string> FirstIncompleteGroup(std::span<const std::string> groupNames);

enum class Readiness { Whole, Incomplete, Unknown };

/// Whether these groups need an update, with a line in the log. It is unknown when none is listed.
[[nodiscard]] Readiness Check(std::span<const std::string> groupNames, std::string_view logName);

/// Stores the files that have arrived and are being held back.
void StoreHeldDownloads();
/// Aborts the transfers that are still running; their partial files stay.
void StopRunningDownloads();

/// The scene of that row of the "Scene" table, by its short name; none, with a warning, when there is no such row.
[[nodiscard]] std::optional<std::string> SceneOfRow(int sceneId);

/// Shuts an updater or a scene switcher down and drops it, even from inside its own signal. Null is harmless.
template <class Helper>
void Dismiss(std::unique_ptr<Helper>& helper) {
    if (helper) {
        helper->Shutdown();
        Base::ReleaseLater(std::move(helper));
    }
}

/// Stops the sound, if there is one, and forgets it.
void StopSound(std::optional<int>& serialId);

} // namespace GM::ExperienceResources
