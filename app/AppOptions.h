#pragma once

#include "engine/audio/Audio.h"
#include "engine/os/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace GM {

enum class ResourceSource {
    Updatable, ///< Downloaded from the service's storage.
    Package,   ///< Packed, and shipped with the app.
    Editor,    ///< The content tool's output, not packed.
};

/// How one run of the app is set up.
struct AppOptions {
    /// In place of the built-in configuration text.
    std::optional<std::string> configText;
    /// Empty for the user's own XDG folders.
    std::string dataFolder;
    std::string galleryFolder;
    /// In landscape.
    glm::ivec2 size{1280, 720};
    ResourceSource resources = ResourceSource::Updatable;
    /// The first scene: one of the manifest's built-in ones or a test scene, without folder and extension.
    std::string scene = "Launcher";

    // No flag sets these.

    Engine::WindowMode windowMode = Engine::WindowMode::Shown;
    Engine::AudioOutput audioOutput = Engine::AudioOutput::SoundCard;
    /// Holds "content" and "packed". Programs are two levels below it, in <preset>/bin.
    std::string buildFolder = DefaultBuildFolder();

    /// From the arguments after the program's name. None after --help or --version, which it answers on standard
    /// output. Throws one line for a bad flag, and for a configuration file that is unreadable, over 1 MiB, no JSON
    /// object, or short of a member that the first scene needs or has one of the wrong kind.
    [[nodiscard]] static std::optional<AppOptions> Parse(std::vector<std::string> arguments);

    /// The text that the app will use: the one given, or else the built-in one.
    [[nodiscard]] std::string EffectiveConfigText() const;

    /// Makes the folders that the app writes to. Throws if it cannot write there.
    [[nodiscard]] Engine::ApplicationSettings PrepareSettings() const;

    [[nodiscard]] static std::string DefaultBuildFolder();
};

} // namespace GM
