/*
 * Turns short names into asset names, and download addresses into those of the cloud storage. The
 * asset functions are pure text work: each hands its folder and extension to Path. The cloud half
 * depends on shared state: GetCloudUri looks names up in the list behind CloudResMap, and
 * redirects nothing until that list has been filled.
 */
#include "app/shell/services/GMUtility.h"

#include "app/shell/services/GameFacade.h"
#include "base/Text.h"
#include "engine/scene/Runtime.h"
#include "framework/resource/host/ResourceComp.h"

#include <algorithm>

namespace GM::GMUtility::Asset {
namespace {

constexpr std::string_view kScene = ".scene";
constexpr std::string_view kTemplate = ".template";

// Joins without adding separators, so a folder must end in "/". "UI/", "Lobby" and ".template"
// give "Assets/GameMain/UI/Lobby.template".
std::string Path(std::string_view folder, std::string_view name, std::string_view extension = {}) {
    return Base::Format("Assets/GameMain/{0}{1}{2}", folder, name, extension);
}

std::string_view DataExtension(bool fromBytes) {
    return fromBytes ? ".bytes" : ".txt";
}

} // namespace

std::string GetConfigAsset(std::string_view name, bool fromBytes) {
    return Path("Configs/", name, DataExtension(fromBytes));
}

std::string GetDataTableAsset(std::string_view name, bool fromBytes) {
    return Path("DataTables/", name, DataExtension(fromBytes));
}

// clang-format off
std::string GetBGMAsset(std::string_view name)           { return Path("Sounds/BGM/", name); }
std::string GetSoundAsset(std::string_view name)         { return Path("Sounds/Sound/", name); }
std::string GetUISoundAsset(std::string_view name)       { return Path("Sounds/UISound/", name); }
std::string GetVideoAsset(std::string_view name)         { return Path("Videos/", name); }
std::string GetFontAsset(std::string_view name)          { return Path("Fonts/", name); }
std::string GetSceneAsset(std::string_view name)         { return Path("Scenes/", name, kScene); }
std::string GetMusicAsset(std::string_view name)         { return Path("Music/", name, ".mp3"); }
std::string GetUIPNGAsset(std::string_view name)         { return Path("PNG/", name, ".png"); }
std::string GetBoothTemplateAsset(std::string_view name) { return Path("BoothTemplate/", name, kTemplate); }
std::string GetEntityAsset(std::string_view name)        { return Path("Entities/", name, kTemplate); }
std::string GetUIAsset(std::string_view name)            { return Path("UI/", name, kTemplate); }
std::string GetMediaPlayerAsset(std::string_view name)   { return Path("UI/MultiMedia/", name, kTemplate); }
std::string GetDrumUIAsset(std::string_view name)        { return Path("UI/Drum/", name, kTemplate); }
std::string GetTemplateAsset(std::string_view name)      { return Path("Templates/", name, kTemplate); }
// clang-format on

std::string GetAssetName(std::string_view resName) {
    const bool isScene = resName.find("Scenes/") != std::string_view::npos;
    if (!isScene && resName.find("Sounds/") == std::string_view::npos) {
        return std::string(resName);
    }
    return Path("", Base::Text::Replace(resName, ".dat", ""), isScene ? kScene : ".MP3");
}

} // namespace GM::GMUtility::Asset

namespace GM::GMUtility::AB {
namespace {

// As a service of the runtime, the list is reached through Engine::Use and needs no global of its
// own.
struct CloudResMapHolder final : Engine::Service {
    std::vector<CloudResMapInfo> map;
};

} // namespace

// Hands out the list itself, so that whoever fills it changes what GetCloudUri sees.
std::vector<CloudResMapInfo>& CloudResMap() {
    return Engine::Use<CloudResMapHolder>().map;
}

CloudUri GetCloudUri(const std::string& downloadUri) {
    const std::vector<CloudResMapInfo>& map = CloudResMap();
    // Leaves before the resource component is touched, so an unfilled map works without one.
    if (map.empty()) {
        return {downloadUri, {}};
    }
    // The slash makes the match end at a whole folder: the prefix "a/v1" must not match
    // "a/v10/Drum.dat".
    const std::string prefix = GameFacade::Resource()->UpdatePrefixUri() + '/';
    if (!downloadUri.starts_with(prefix)) {
        return {downloadUri, {}};
    }
    const std::string fileName = downloadUri.substr(prefix.size());
    // Cuts at the first dot, so "Drum.5f.dat" and "Drum.dat" both give "Drum"; folders below the
    // prefix stay in the name. Without a dot, find gives npos and substr keeps the whole text.
    const std::string name = fileName.substr(0, fileName.find('.'));
    // A linear search in which the first of several entries with the same name wins.
    const auto found = std::ranges::find(map, name, &CloudResMapInfo::resourceName);
    return found != map.end() ? CloudUri{found->cloudDownloadUri, name + ".dat"} : CloudUri{downloadUri, {}};
}

} // namespace GM::GMUtility::AB
