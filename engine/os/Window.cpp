/*
 * Opens an SDL window with an OpenGL ES 3 context and connects it to Screen, Input and
 * Application. The mode decides how much runs: a shown window opens in the constructor, while the
 * others open a hidden one on the offscreen driver when RequireContext is first called. In the
 * Poll phase a shown window empties SDL's queue, keeps Screen's size up to date and pushes
 * translated events into Input. SDL measures the window in points and Screen is in pixels, so both
 * sizes go into each translation. Close undoes Open, even one that stopped halfway.
 */
#include "engine/os/Window.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/os/WindowEvents.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

namespace Engine {

namespace {

constexpr int kSmallestSide = 320;

/// Of the display's free area, leaving room for the title bar.
constexpr float kLargestShare = 0.92F;

/// With no display SDL quietly picks a driver that shows nothing.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// A person is told which display could not be opened, as a variable that names one may be left over from another
/// desktop or point at a server that has stopped.
[[noreturn]] void RefuseForWantOfDisplay() {
    std::vector<std::pair<std::string_view, std::string_view>> named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            named.emplace_back(variable, value);
        }
    }
    constexpr std::string_view kWayOut = "Start the program from a desktop session, or set DISPLAY or WAYLAND_DISPLAY";
    if (named.empty()) {
        throw Base::Error(Base::Format("There is no display to open a window on. {0}.", kWayOut));
    }
    if (named.size() == 1) {
        throw Base::Error(
            Base::Format("The display that {0} names, '{1}', could not be opened. {2} to one that is running.",
                         named[0].first, named[0].second, kWayOut));
    }
    throw Base::Error(
        Base::Format("Neither the display that {0} names, '{1}', nor the one that {2} names, '{3}', could "
                     "be opened. {4} to one that is running.",
                     named[0].first, named[0].second, named[1].first, named[1].second, kWayOut));
}

/// The graphics driver keeps memory for as long as it is loaded, and loses it if it is unloaded with its context.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so") || path.find("/libEGL") != std::string::npos) {
            // RTLD_NOLOAD finds a library only if it is in memory already, and RTLD_NODELETE then
            // pins it there until the process ends. The handle is therefore not needed again.
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

Vec2 SizeInPoints(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // At least 1 each way, because TranslateEvent divides mouse positions by this.
    return glm::max(size, 1);
}

/// The same shape, made smaller if the display cannot hold it.
glm::ivec2 FitToDisplay(Vec2 size, int display) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 || glm::all(glm::lessThanEqual(size, Vec2(room.w, room.h)))) {
        return size;
    }
    // The share applies only to a size that has to be cut. With 1920x1040 free, a size of 900x1600
    // gives scales of 1.96 and 0.598; the smaller one keeps the shape and makes it 538x957.
    const Vec2 scale = Vec2(room.w, room.h) * kLargestShare / size;
    return glm::round(size * std::min(scale.x, scale.y));
}

} // namespace

Window::Window(WindowSettings settings) : m_Settings(std::move(settings)) {
    // This comes before the window opens, as Open takes a shown window's size from Screen.
    if (m_Settings.size.x > 0 && m_Settings.size.y > 0) {
        Screen::SetSize(m_Settings.size.x, m_Settings.size.y);
    }
    if (Mode() == WindowMode::Shown) {
        // First, because the calls after it use m_Window. ReportSize then replaces the size that
        // was asked for with the one that the window really got.
        RequireContext();
        ReportSize();
        ConnectTextInput();
        Screen::Turned().Add(this, &Window::OnTurned);
    }
}

Window::~Window() {
    // The hooks capture this window, so they are taken out before it is destroyed.
    if (Input* input = Mode() == WindowMode::Shown ? FindService<Input>() : nullptr) {
        input->SetTextInputHooks({});
    }
    // Without a context nothing was started here, so SDL is left alone.
    if (m_Context != nullptr) {
        Close();
    }
}

bool Window::IsMinimised() const {
    return Mode() == WindowMode::Shown && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::HasFocus() const {
    return Mode() != WindowMode::Shown || (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::RequireContext() {
    if (m_Context != nullptr) {
        return;
    }
    // SDL may be running, with a window made, when Open throws. The destructor does not run after
    // a constructor that throws, so the clearing up has to happen here; it also lets a later call
    // start afresh.
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

void Window::OnPhase(Phase phase) {
    if (phase != Phase::Poll || Mode() != WindowMode::Shown) {
        return;
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Application::LowMemory().Raise();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Done before the translation, so that mouse and touch events later in the same batch
            // are measured against the new size.
            ReportSize();
        }
        if (std::optional<InputEvent> input = TranslateEvent(event, SizeInPoints(m_Window), Screen::Size())) {
            Input::Get().Push(std::move(*input));
        }
        // SDL leaves this text for the receiver to free. It is freed last, since TranslateEvent
        // reads it.
        if (event.type == SDL_TEXTEDITING_EXT) {
            SDL_free(event.editExt.text);
        }
    }
    // Set at every poll, so a changed SleepTimeout takes effect by the next one.
    Screen::SleepTimeout() == Screen::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Open() {
    const bool shown = Mode() == WindowMode::Shown;
    // SDL can turn SIGINT and SIGTERM into SDL_QUIT events. Only a shown window polls for events,
    // so in the other modes the signals are left alone and can still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
    // Otherwise SDL also makes up mouse events from touches, and one tap would reach Input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus then counts as a click in the app too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // By default SDL asks an X11 window manager to turn off compositing for its window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_VideoInit(shown ? nullptr : "offscreen") == 0;
    // The order of this test matters: the driver has a name to compare only once the video system
    // has started.
    if (shown && (!started || DriverShowsNothing())) {
        RefuseForWantOfDisplay();
    }

    if (started) {
        // Attributes apply to windows and contexts made after them, so all are set before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // Resolving samples into the window needs the very format that they have, alpha included.
        for (const SDL_GLattr channel :
             {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // One that is not shown only carries the context; its pictures go to render targets.
        const glm::ivec2 size = shown ? FitToDisplay(Screen::Size(), 0) : glm::ivec2(1);
        const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        m_Window = SDL_CreateWindow(m_Settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | flags);
        m_Context = m_Window != nullptr ? SDL_GL_CreateContext(m_Window) : nullptr;
    }
    // One test covers three failures, as the context stays null if the video system, the window or
    // the context itself could not be made. The error text is copied here, before Close makes
    // further SDL calls.
    if (m_Context == nullptr) {
        throw Base::Error(std::string("OpenGL ES 3 is needed to draw, and could not be started: ") + SDL_GetError());
    }
    KeepDriverLoaded();
    if (shown) {
        SDL_SetWindowMinimumSize(m_Window, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
        if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0) {
            Screen::SetDpi(dpi);
        }
    }
}

void Window::RequireDisplay() {
    const bool started = SDL_VideoInit(nullptr) == 0;
    // The answer is taken before SDL shuts down, since the driver's name goes with it. The refusal
    // can wait until afterwards, as it reads only environment variables.
    const bool showsNothing = !started || DriverShowsNothing();
    SDL_VideoQuit();
    SDL_Quit();
    if (showsNothing) {
        RefuseForWantOfDisplay();
    }
}

// The context goes before the window it was made for. Both members are emptied on the way, so that
// RequireContext can open again and the destructor does not close twice.
void Window::Close() {
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    }
    SDL_VideoQuit();
    SDL_Quit();
}

void Window::ConnectTextInput() {
    TextInputHooks hooks;
    // Text events stay on throughout, for the web view's sake; only the input method's window is placed.
    hooks.setTextInput = [this](bool on, Vec2 caret) {
        // From pixels above the bottom left to points below the top left. On a 1600x1200 screen in
        // a window of 800x600 points, a caret at (400, 300) is flipped to (400, 900) and scaled to
        // (200, 450).
        const glm::ivec2 at = Vec2(caret.x, Screen::Size().y - caret.y) * SizeInPoints(m_Window) / Screen::Size();
        const SDL_Rect place{at.x, at.y, 1, 1};
        on ? SDL_SetTextInputRect(&place) : SDL_ClearComposition();
    };
    hooks.getClipboard = [] {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    hooks.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    Input::Get().SetTextInputHooks(std::move(hooks));
}

void Window::OnTurned(Screen::Orientation orientation) {
    const Vec2 size = SizeInPoints(m_Window);
    if ((size.y > size.x) != (orientation == Screen::Orientation::Portrait)) {
        // Going back to a size that was cut to fit the display restores it, so turning twice does not shrink it.
        const Vec2 before = glm::ivec2(size) == m_FittedSize ? m_WantedSize : size;
        const int display = SDL_GetWindowDisplayIndex(m_Window);
        // With 1920x1040 free, turning 1600x900 wants 900x1600 and gets 538x957. Turning back
        // finds the window still at 538x957, swaps the wanted size instead and is at 1600x900
        // again. If the user has resized it in between, the sizes differ and the current one is
        // swapped.
        m_WantedSize = {before.y, before.x};
        m_FittedSize = FitToDisplay(m_WantedSize, display);
        SDL_SetWindowSize(m_Window, m_FittedSize.x, m_FittedSize.y);
        SDL_SetWindowPosition(m_Window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    ReportSize();
}

void Window::ReportSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    // Never 0, as the text input hook divides by Screen's size.
    Screen::SetSize(std::max(size.x, 1), std::max(size.y, 1));
}

} // namespace Engine
