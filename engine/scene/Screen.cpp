/*
 * Keeps the screen's size, orientation, insets, dpi and sleep timeout in one State service that
 * the free functions read and write. Only SetOrientation raises a signal; the other setters just
 * store, so a reader sees the new value at its next call.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/Runtime.h"

namespace Engine::Screen {
namespace {

struct State final : Service {
    int width = 1280;
    int height = 720;
    Orientation orientation = Orientation::Landscape;
    Base::Signal<Orientation> turned;
    Vec2 insetMin{0};
    Vec2 insetMax{0};
    float dpi = 0;
    int sleepTimeout = kSystemSleep;
};

} // namespace

int Width() {
    return Use<State>().width;
}

int Height() {
    return Use<State>().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

void SetSize(int width, int height) {
    auto& state = Use<State>();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

Orientation GetOrientation() {
    return Use<State>().orientation;
}

void SetOrientation(Orientation orientation) {
    auto& state = Use<State>();
    // At 1280 x 720 a request for Portrait compares true with false, so the sides are swapped to
    // 720 x 1280.
    const bool sidesAreWrong = (orientation == Orientation::Portrait) != (state.height > state.width);
    if (std::exchange(state.orientation, orientation) == orientation && !sidesAreWrong) {
        return;
    }
    if (sidesAreWrong) {
        std::swap(state.width, state.height);
    }
    // Raised last, so that a listener that asks for Width() or Height() gets the swapped sides.
    state.turned.Raise(orientation);
}

Base::Signal<Orientation>& Turned() {
    return Use<State>().turned;
}

Rect SafeArea() {
    const auto& state = Use<State>();
    // Insets are distances from the edges: at 1280 x 720, (40, 0) and (0, 20) leave (40, 0) to
    // (1280, 700).
    return Rect::FromMinMax(state.insetMin, Size() - state.insetMax);
}

void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) {
    auto& state = Use<State>();
    state.insetMin = leftBottom;
    state.insetMax = rightTop;
}

float Dpi() {
    return Use<State>().dpi;
}

void SetDpi(float dpi) {
    Use<State>().dpi = dpi;
}

int SleepTimeout() {
    return Use<State>().sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    Use<State>().sleepTimeout = timeout;
}

} // namespace Engine::Screen
