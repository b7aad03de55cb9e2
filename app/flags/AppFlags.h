#pragma once

#include <glm/vec2.hpp>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace GM {

enum class ResourceSource {
    Updatable, ///< Downloaded from the service's storage.
    Package,   ///< Packed, and shipped with the app.
    Editor,    ///< The content tool's output, not packed.
};

/// What the app's flags say. This library needs nothing of the app's own, so that it builds in seconds: scripts/run
/// asks lanternvale-flags, its program, whether the flags are right before it builds the app.
struct AppFlags {
    /// The file that --config names, as it was given; none without the flag.
    std::optional<std::string> configFile;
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

    /// From the arguments after the program's name. None after --help or --version, which it answers on standard
    /// output. Throws one line for a bad flag, and for a configuration file that is unreadable or over 1 MiB; what the
    /// configuration holds is the app's to check.
    [[nodiscard]] static std::optional<AppFlags> Parse(std::vector<std::string> arguments);
};

/// Prints the app's one line for what ended it, on standard error.
void ReportFailure(const std::exception& error);

} // namespace GM
