#pragma once

#include "app/drum/model/DrumController.h"
#include "app/drum/workshop/EditDrumController.h"
#include "tests/engine/support/EngineTest.h"

namespace Testing {

/// The real workshop scene and models, driven through the controller and the pointer, with no framework round them.
class WorkshopTest : public EngineTest {
public:
    WorkshopTest();

    /// Replaces the drum with one of that type, in clay, as the states make it.
    void PlaceDrum(const std::string& type);

    [[nodiscard]] static Engine::Vec2 OnScreen(Engine::Vec3 point);
    void MoveTo(Engine::Vec2 pixels);
    void Press(Engine::Vec2 pixels, bool down);
    void Click(Engine::Vec2 pixels);
    /// In many small moves, as a hand does.
    void Drag(std::string_view handle, Engine::Vec2 offset);

    /// Takes a square picture as high as the screen.
    [[nodiscard]] GM::EditDrumController::Picture Capture(bool nearFov = false);

    Base::Ref<GM::EditDrumController> workshop;
    Base::Ref<GM::DrumController> drum;
};

} // namespace Testing
