/*
 * Tests how SDL events become the engine's own, with positions scaled to pixels and keys mapped by
 * scancode, and what opening a window does when there is no usable display. The window tests steer
 * SDL through environment variables, which must be set before the call they are meant for.
 */
#include "engine/os/Window.h"

#include "engine/os/WindowEvents.h"
#include "tests/engine/support/EngineTest.h"

#include <SDL_events.h>

namespace Testing {
namespace {

using namespace Engine;

template <class T>
T Translated(const SDL_Event& event) {
    // A window of 100 by 50 units drawn at 200 by 100 pixels, so each unit is 2 pixels. An event
    // that is not translated, or gives another type, throws here and fails the test.
    return std::get<T>(TranslateEvent(event, {100, 50}, {200, 100}).value());
}

TEST(WindowEventsTest, PositionsBecomePixelsFromTheBottomLeft) {
    const auto click = Translated<MouseButtonEvent>(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    EXPECT_EQ(click.button, MouseButton::Right);
    // The middle of the unit is meant: x is (10 + 0.5) * 2 = 21, and y is 0.5 * 2 = 1 from the
    // top, which is 99 from the bottom.
    EXPECT_LT(glm::distance(click.position, Vec2(21, 99)), 0.01F);
    // Finger positions are fractions of the window from the top left: 0.25 * 200 = 50 and (1 -
    // 0.75) * 100 = 25.
    EXPECT_EQ(Translated<TouchEvent>({.tfinger = {.type = SDL_FINGERUP, .x = 0.25F, .y = 0.75F}}).position,
              Vec2(50, 25));
}

TEST(WindowEventsTest, RunsOfKeysEndWhereTheyShould) {
    // These are the ends of the runs, where a mapping by offset would go wrong first. SDL puts the
    // digit 0 after 9, so it needs care of its own.
    for (const auto& [code, key] : {std::pair(SDL_SCANCODE_Z, Key::Z),
                                    {SDL_SCANCODE_9, Key::Digit9},
                                    {SDL_SCANCODE_0, Key::Digit0},
                                    {SDL_SCANCODE_KP_9, Key::Keypad9},
                                    {SDL_SCANCODE_F12, Key::F12},
                                    {SDL_SCANCODE_AC_BACK, Key::Escape}}) {
        EXPECT_EQ(Translated<KeyEvent>({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}).key, key);
    }
}

using WindowTest = EngineTest;

TEST_F(WindowTest, WithNoDisplayAPersonIsToldAndOffscreenStillWorks) {
    setenv("DISPLAY", "/nowhere:0", 1);
    setenv("WAYLAND_DISPLAY", "/nowhere", 1);
    // The list ends in a driver that needs no display, yet a window that is to be shown must fail
    // and not come up unseen.
    setenv("SDL_VIDEODRIVER", "x11,wayland,offscreen", 1);
    EXPECT_THAT([&] { runtime->Install<Window>(WindowSettings{.mode = WindowMode::Shown}); },
                testing::ThrowsMessage<Base::Error>(testing::HasSubstr("could be opened")));
    runtime->Install<Window>(WindowSettings{.mode = WindowMode::Offscreen, .size = {64, 48}}).RequireContext();
    EXPECT_EQ(Screen::Size(), Vec2(64, 48));
}

// A variable may name a display of another desktop, or one whose server has stopped: the person is told which.
TEST_F(WindowTest, ADisplayThatCannotBeOpenedIsNamed) {
    setenv("SDL_VIDEODRIVER", "x11,wayland,offscreen", 1);
    // A null pointer leaves the variable unset and "" sets it to nothing; both count as no
    // display.
    const struct {
        const char* x11;
        const char* wayland;
        const char* refusal;
    } cases[] = {
        {nullptr, nullptr, "There is no display to open a window on. Start the program from a desktop session"},
        {"", "", "There is no display to open a window on."},
        {":35999", nullptr, "The display that DISPLAY names, ':35999', could not be opened. Start the program"},
        {nullptr, "/nowhere", "The display that WAYLAND_DISPLAY names, '/nowhere', could not be opened."},
        {":35999", "/nowhere",
         "Neither the display that DISPLAY names, ':35999', nor the one that WAYLAND_DISPLAY names, '/nowhere', could "
         "be opened."},
    };
    for (const auto& [x11, wayland, refusal] : cases) {
        SCOPED_TRACE(refusal);
        // Variables outlast a round of the loop, so one that a case does not use must be removed.
        x11 != nullptr ? setenv("DISPLAY", x11, 1) : unsetenv("DISPLAY");
        wayland != nullptr ? setenv("WAYLAND_DISPLAY", wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_THAT([] { Window::RequireDisplay(); },
                    testing::ThrowsMessage<Base::Error>(testing::StartsWith(refusal)));
    }
}

} // namespace
} // namespace Testing
