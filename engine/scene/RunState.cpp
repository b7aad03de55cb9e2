/*
 * Answers Time and Application calls from the RunState of the current Runtime, whose Step advances
 * the clock once a frame. The setters only store a value for later use.
 */
#include "engine/scene/RunState.h"

#include "base/Error.h"
#include "engine/scene/Time.h"

namespace Engine {

RunState& RunState::Get() {
    // Find, unlike Use, never makes a RunState, so a call at the very end of the Runtime's
    // destructor throws instead of starting fresh state.
    auto* state = Runtime::Current().Find<RunState>();
    if (state == nullptr) {
        throw Base::Error("The run is over.");
    }
    return *state;
}

float Time::Delta() {
    return RunState::Get().delta;
}

float Time::RealDelta() {
    return RunState::Get().realDelta;
}

double Time::Now() {
    return RunState::Get().now;
}

double Time::RealNow() {
    return RunState::Get().realNow;
}

std::int64_t Time::FrameCount() {
    return RunState::Get().frameCount;
}

float Time::Scale() {
    return RunState::Get().scale;
}

void Time::SetScale(float scale) {
    constexpr float kFastest = 100;
    // A scale of 250 becomes 100; -2 and NaN both become 0, which stops game time.
    RunState::Get().scale = scale > 0 ? std::min(scale, kFastest) : 0;
}

const ApplicationSettings& Application::Settings() {
    return RunState::Get().settings;
}

int Application::TargetFrameRate() {
    return RunState::Get().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    RunState::Get().targetFrameRate = framesPerSecond;
}

bool Application::RunsInBackground() {
    return RunState::Get().runsInBackground;
}

void Application::SetRunsInBackground(bool runs) {
    RunState::Get().runsInBackground = runs;
}

Base::Signal<>& Application::LowMemory() {
    return RunState::Get().lowMemory;
}

void Application::Quit(int exitCode) {
    auto& state = RunState::Get();
    // The first code wins: after Quit(2), Quit(0) leaves 2. The frame runs on until EndFrame sees
    // the code.
    state.exitCode = state.exitCode.value_or(exitCode);
}

} // namespace Engine
