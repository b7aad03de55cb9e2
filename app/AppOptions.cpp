#include "app/AppOptions.h"

#include "app/shell/services/CustomInfo.h"
#include "app/shell/services/GMUtility.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Stream.h"
#include "base/Text.h"
#include "engine/scene/Json.h"

#include <CLI/CLI.hpp>

#include <cstdio>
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

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Base::Text::Split(text, 'x');
    const glm::ivec2 size(Base::Text::Parse<int>(sides.front()).value_or(0),
                          Base::Text::Parse<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw Base::Error(Base::Format("--size: '{0}' is not WIDTHxHEIGHT with sides from {1} to {2}", text,
                                       kSmallestSide, kLargestSide));
    }
    return size;
}

/// Far more than any configuration needs, and little enough to read at once.
constexpr std::int64_t kMostConfigBytes = std::int64_t{1} << 20;

/// Reads no further than one byte past the limit, as a pipe or a FIFO tells no length beforehand and may never end.
std::string ReadConfigText(const std::string& path) {
    Base::FileStream file(path, Base::FileMode::Read);
    Base::MemoryStream read;
    if (file.Length() > kMostConfigBytes || file.CopyTo(read, kMostConfigBytes + 1) > kMostConfigBytes) {
        throw Base::Error(Base::Format("'{0}' is over 1 MiB, the most that a configuration may be", path));
    }
    const std::string_view text = Base::AsText(read.View());
    return std::string(text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

std::string ReadConfig(const std::string& path, std::string_view firstScene) {
    std::string text = Base::Within("--config", [&] { return ReadConfigText(path); });
    Base::Within("--config: " + path, [&] {
        const Base::Value config = Engine::Json::Parse(text);
        if (!config.IsMap()) {
            config.Reject("a JSON object");
        }
        CustomInfo::Check(config, firstScene);
    });
    return text;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

fs::path Home() {
    if (Variable("HOME").empty()) {
        throw Base::Error("HOME is not set: give --data-dir and --gallery");
    }
    return Variable("HOME");
}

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
            return Base::Text::Replace(Base::Text::Trim(line.substr(kKey.size()), "\" "), "$HOME", Home().string());
        }
    }
    return XdgFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string Absolute(const fs::path& folder) {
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
    const std::map<std::string, ResourceSource> sources = {{"updatable", ResourceSource::Updatable},
                                                           {"package", ResourceSource::Package},
                                                           {"editor", ResourceSource::Editor}};
    AppOptions options;
    std::optional<std::string> config;
    std::string size = "1280x720";
    std::string source = "updatable";

    CLI::App flags("Lanternvale presents regional heritage in 3D. Escape is the back key.", "lanternvale");
    flags.set_version_flag("--version", "Lanternvale " LANTERNVALE_VERSION);
    flags.add_option("--config", config, "Use this configuration in place of the built-in one")->type_name("FILE");
    flags.add_option("--data-dir", options.dataFolder, "Where downloads and settings are kept")->type_name("DIR");
    flags.add_option("--gallery", options.galleryFolder, "Where posters are saved")->type_name("DIR");
    flags.add_option("--size", size, "The window, in landscape")->type_name("WxH")->capture_default_str();
    flags.add_option("--resources", source, "Download them, use the packed ones, or use the unpacked ones")
        ->check(CLI::IsMember(sources))
        ->capture_default_str();
    flags.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    try {
        std::ranges::reverse(arguments);
        flags.parse(arguments);
    } catch (const CLI::Success& request) {
        flags.exit(request);
        return std::nullopt;
    } catch (const CLI::Error& error) {
        throw Base::Error(Base::Format("{0} (see --help)", error));
    }

    options.size = ParseSize(size);
    options.resources = sources.at(source);
    if (config) {
        options.configText = ReadConfig(*config, options.scene);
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
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

} // namespace GM
