#pragma once

#include "app/shell/services/web/ServiceRecords.h"

#include <string>
#include <string_view>
#include <vector>

/// From the short name in a table or in code to the full asset name.
namespace GM::GMUtility::Asset {

/// These add ".bytes" or ".txt".
[[nodiscard]] std::string GetConfigAsset(std::string_view name, bool fromBytes = false);
[[nodiscard]] std::string GetDataTableAsset(std::string_view name, bool fromBytes = false);

/// For these the name carries its own extension.
[[nodiscard]] std::string GetBGMAsset(std::string_view name);
[[nodiscard]] std::string GetSoundAsset(std::string_view name);
[[nodiscard]] std::string GetUISoundAsset(std::string_view name);
[[nodiscard]] std::string GetVideoAsset(std::string_view name);
[[nodiscard]] std::string GetFontAsset(std::string_view name);

[[nodiscard]] std::string GetSceneAsset(std::string_view name);
[[nodiscard]] std::string GetMusicAsset(std::string_view name);
[[nodiscard]] std::string GetUIPNGAsset(std::string_view name);

/// Templates.
[[nodiscard]] std::string GetBoothTemplateAsset(std::string_view name);
[[nodiscard]] std::string GetEntityAsset(std::string_view name);
[[nodiscard]] std::string GetUIAsset(std::string_view name);
[[nodiscard]] std::string GetMediaPlayerAsset(std::string_view name);
[[nodiscard]] std::string GetDrumUIAsset(std::string_view name);
[[nodiscard]] std::string GetTemplateAsset(std::string_view name);

/// Back from the name of a scene's or a sound's resource; any other comes back unchanged.
[[nodiscard]] std::string GetAssetName(std::string_view resName);

} // namespace GM::GMUtility::Asset

/// Where the cloud storage really keeps each resource.
namespace GM::GMUtility::AB {

/// Set by the version check, for the rest of the run.
[[nodiscard]] std::vector<CloudResMapInfo>& CloudResMap();

struct CloudUri {
    std::string uri;
    /// The resource's full name, such as "Drum.dat"; empty when the address was not redirected.
    std::string resName;
};

/// Redirects "<update prefix>/<name>.<anything>" to the map's first address for that name. Any other address stays.
[[nodiscard]] CloudUri GetCloudUri(const std::string& downloadUri);

} // namespace GM::GMUtility::AB
