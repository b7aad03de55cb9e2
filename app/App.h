#pragma once

#include "app/AppOptions.h"

namespace GM {

/// The whole app, from its first scene on. One at a time, on the main thread; destroying it quits. The program calls
/// Run, and a test steps it by hand:
///
///     options.windowMode = Engine::WindowMode::OnDemand;
///     options.audioOutput = Engine::AudioOutput::Loopback;
///     App app(options);
///     while (!app.HasQuit()) { app.Step(1.0F / 60, Engine::Drawing::Skipped); }
class App {
public:
    /// Throws, in words for a person, when it cannot start: no display, no content, an unwritable data folder.
    explicit App(const AppOptions& options);

    /// One frame that lasted that long.
    void Step(float realSeconds, Engine::Drawing drawing = Engine::Drawing::On) {
        m_Runtime.Step(realSeconds, drawing);
    }

    /// Steps in real time, at the frame rate that the app asks for, until it quits. Returns the exit status.
    int Run();

    [[nodiscard]] bool HasQuit() const { return m_Runtime.HasQuit(); }
    [[nodiscard]] int ExitCode() const { return m_Runtime.ExitCode(); }

private:
    Engine::Runtime m_Runtime;
};

} // namespace GM
