#pragma once

#include "app/flags/AppFlags.h"
#include "engine/audio/Audio.h"
#include "engine/os/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace GM {

/// How one run of the app is set up: what its flags say, and what no flag sets.
struct AppOptions : AppFlags {
    Engine::WindowMode windowMode = Engine::WindowMode::Shown;
    Engine::AudioOutput audioOutput = Engine::AudioOutput::SoundCard;
    /// Holds "content" and "packed". Programs are two levels below it, in <preset>/bin.
    std::string buildFolder = DefaultBuildFolder();

    /// From the arguments after the program's name. None after --help or --version, which it answers on standard
    /// output. Throws one line for what AppFlags refuses, and for a configuration that is no JSON object, or short of a
    /// member that the first scene needs or has one of the wrong kind.
    [[nodiscard]] static std::optional<AppOptions> Parse(std::vector<std::string> arguments);

    /// The text that the app will use: the one given, or else the built-in one.
    [[nodiscard]] std::string EffectiveConfigText() const;

    /// Makes the folders that the app writes to. Throws if it cannot write there.
    [[nodiscard]] Engine::ApplicationSettings PrepareSettings() const;

    [[nodiscard]] static std::string DefaultBuildFolder();
};

} // namespace GM
