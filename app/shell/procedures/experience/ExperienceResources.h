#pragma once

#include "base/Delegate.h"

#include <optional>
#include <span>
#include <string>

/// What both experiences ask of the resources. The operations on downloads are safe while the app shuts down.
namespace GM::ExperienceResources {

/// False in editor and package mode, where everything is there already.
[[nodiscard]] bool AreDownloaded();

/// The first of these groups that exists and is not yet whole.
[[nodiscard]] std::optional<std::string> FirstIncompleteGroup(std::span<const std::string> groupNames);

/// Stores the files that have arrived and are being held back.
void StoreHeldDownloads();
/// Aborts the transfers that are still running; their partial files stay.
void StopRunningDownloads();

/// The scene of that row of the "Scene" table, by its short name; none, with a warning, when there is no such row.
[[nodiscard]] std::optional<std::string> SceneOfRow(int sceneId);

/// Reads a text of the "Configs" folder and calls back once. Give the callbacks an owner that goes when the answer is
/// no longer wanted.
void LoadConfigText(std::string_view configName, const Base::Delegate<void(std::string_view text)>& loaded,
                    const Base::Delegate<void(const std::string& assetName, const std::string& error)>& failed);

/// Stops the sound, if there is one, and forgets it.
void StopSound(std::optional<int>& serialId);

} // namespace GM::ExperienceResources
