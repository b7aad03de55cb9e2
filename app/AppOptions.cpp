/*
 * Turns the command line into the settings that the engine starts with. Parse reads the flags and
 * checks a configuration that came with them; PrepareSettings then derives the folders and
 * finishes by testing that the data folder takes a file. Folders that no flag names come from the
 * desktop's environment variables, and failing those from fixed places below the home folder.
 */
#include "app/AppOptions.h"

#include "app/shell/services/CustomInfo.h"
#include "app/shell/services/GMUtility.h"
#include "base/Fields.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Json.h"

#include <cstdlib>
#include <filesystem>

namespace GM {
namespace {

namespace fs = std::filesystem;

// A build with its assertions on is one that developers make for themselves.
#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

void CheckConfig(const std::string& path, const std::string& text, std::string_view firstScene) {
    Base::Within("--config: " + path, [&] {
        const Base::Value config = Engine::Json::Parse(text);
        if (!config.IsMap()) {
            config.Reject("a JSON object");
        }
        CustomInfo::Check(config, firstScene);
    });
}

// An unset variable and an empty one look the same to callers, which is also how the XDG rules
// treat them.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Reached only when a path needs it, so a run without HOME still works when both folders are given
// as flags.
fs::path Home() {
    if (Variable("HOME").empty()) {
        throw Base::Error("HOME is not set: give --data-dir and --gallery");
    }
    return Variable("HOME");
}

// A relative value is ignored, as the XDG rules ask, and an empty one counts as relative. With
// XDG_DATA_HOME=data and HOME=/home/u, the data folder's base is /home/u/.local/share.
fs::path XdgFolder(const char* variable, std::string_view belowHome) {
    const fs::path folder = Variable(variable);
    return folder.is_absolute() ? folder : Home() / belowHome;
}

/// The desktop gives it a name in the user's own language.
fs::path PicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    const fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    const std::string lines = Base::File::Exists(file) ? Base::File::ReadText(file) : "";
    for (const std::string_view line : Base::Text::Split(lines, '\n')) {
        if (line.starts_with(kKey)) {
            // XDG_PICTURES_DIR="$HOME/Bilder" loses its key and quotes, and then becomes
            // /home/u/Bilder.
            return Base::Text::Replace(Base::Text::Trim(line.substr(kKey.size()), "\" "), "$HOME", Home().string());
        }
    }
    return XdgFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string Absolute(const fs::path& folder) {
    // The empty last part adds a slash for parent_path to take off again, so /data and /data/ both
    // give /data. Without it, parent_path would drop the folder's own name.
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

void RequireWritable(const std::string& folder) {
    Base::Within("the data folder '" + folder + "' cannot be written", [&] {
        const std::string probe = folder + "/.writable";
        Base::File::Write(probe, "");
        Base::File::Delete(probe);
    });
}

} // namespace

std::optional<AppOptions> AppOptions::Parse(std::vector<std::string> arguments) {
    std::optional<AppFlags> flags = AppFlags::Parse(std::move(arguments));
    if (!flags) {
        return std::nullopt;
    }
    AppOptions options;
    // Assigns the base part only; windowMode, audioOutput and buildFolder keep their defaults.
    static_cast<AppFlags&>(options) = std::move(*flags);
    if (options.configFile && options.configText) {
        CheckConfig(*options.configFile, *options.configText, options.scene);
    }
    return options;
}

std::string AppOptions::EffectiveConfigText() const {
    return configText
               ? *configText
               : Base::File::ReadText(buildFolder + "/content/" + GMUtility::Asset::GetConfigAsset("CustomInfo"));
}

Engine::ApplicationSettings AppOptions::PrepareSettings() const {
    Engine::ApplicationSettings settings;
    settings.version = LANTERNVALE_VERSION;
    settings.isEditor = resources == ResourceSource::Editor;
    settings.isDebugBuild = kIsDebugBuild;
    settings.projectFolder = buildFolder + "/content";
    settings.dataFolder = buildFolder + "/packed/Assets";
    settings.streamingFolder = buildFolder + (settings.isEditor ? "/content/Streaming" : "/packed/Streaming");
    // The chosen scene has to stay in front, because App checks and loads the front entry.
    settings.firstScenes = {GMUtility::Asset::GetSceneAsset(scene), GMUtility::Asset::GetSceneAsset("Launcher")};

    if (dataFolder.empty()) {
        settings.persistentFolder = Absolute(XdgFolder("XDG_DATA_HOME", ".local/share") / "lanternvale");
        settings.cacheFolder = Absolute(XdgFolder("XDG_CACHE_HOME", ".cache") / "lanternvale");
    } else {
        settings.persistentFolder = Absolute(dataFolder);
        settings.cacheFolder = settings.persistentFolder + "/Cache";
    }
    settings.galleryFolder =
        Absolute(galleryFolder.empty() ? PicturesFolder() / "Lanternvale" : fs::path(galleryFolder));
    RequireWritable(settings.persistentFolder);
    return settings;
}

std::string AppOptions::DefaultBuildFolder() {
    // Resolves the running program's link and drops three parts: /b/debug/bin/app gives /b.
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

} // namespace GM
