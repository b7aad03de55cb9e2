/*
 * Registers the engine's and the app's UI types before a test body runs, and passes input through
 * the one global queue, so a batch of events is seen in the frame that follows it.
 */
#pragma once

#include "app/ui/Types.h"
#include "engine/Types.h"
#include "engine/input/Input.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

struct AppSceneTest : EngineTest {
    AppSceneTest() {
        Engine::RegisterTypes();
        GM::RegisterUITypes();
    }

    /// Gives the events a frame of their own.
    void Send(std::initializer_list<Engine::InputEvent> events) {
        for (const Engine::InputEvent& event : events) {
            Engine::Input::Get().Push(event);
        }
        Step();
    }
};

// Measures distance, so the errors of x, y and z share one limit of 0.01; a Vec2 has to be widened
// to a Vec3 first.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01F;
}

} // namespace Testing
