#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"

struct SDL_Window;

namespace Engine {

enum class WindowMode {
    Shown,     ///< On the display, with input from it.
    Offscreen, ///< Needs no display; frames are drawn, and waited for, as if there were one.
    OnDemand,  ///< Needs no display; only captures are drawn. What a run has unless it installs a Window.
};

struct WindowSettings {
    WindowMode mode = WindowMode::OnDemand;
    std::string title;
    glm::ivec2 size{0}; ///< Zero keeps the Screen's.
};

/// The window and its OpenGL ES 3 context. It keeps Screen true, turns with it, feeds Input, and quits the application
/// when it is closed. Install it before loading any scene:
///
///     runtime.Install<Window>(WindowSettings{.mode = WindowMode::Shown, .title = "Lanternvale"});
class Window final : public Service {
public:
    /// Throws, in words for a person, when it is to be shown and there is no display or no OpenGL ES 3.
    explicit Window(WindowSettings settings = {});
    ~Window() override;

    /// Throws as a shown window would when there is no display, without opening one; for a check before anything else
    /// starts. Call it with no Window installed: it leaves the video system shut, as it found it.
    static void RequireDisplay();

    [[nodiscard]] WindowMode Mode() const { return m_Settings.mode; }
    [[nodiscard]] bool IsMinimised() const;
    /// True for one that is not shown.
    [[nodiscard]] bool HasFocus() const;

    /// Makes the graphics context, unless that has been done. It stays current on this thread.
    void RequireContext();
    /// Shows what has been drawn into the default framebuffer.
    void Present();

    void OnPhase(Phase phase) override;

private:
    void Open();
    void Close();
    void ConnectTextInput();
    void OnTurned(Screen::Orientation orientation);
    void ReportSize();

    WindowSettings m_Settings;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    Vec2 m_WantedSize{0}; ///< At the last turn, and what the display had room for.
    glm::ivec2 m_FittedSize{0};
};

} // namespace Engine
