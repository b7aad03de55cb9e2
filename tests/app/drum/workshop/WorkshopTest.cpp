/*
 * Loads the drum workshop scene at 1280 by 720 and acts on it as a user would, through mouse
 * events pushed into the input. The constructor registers the types and mounts the content before
 * it loads the scene, then finds the controller and places a first drum. Each pointer helper steps
 * after its event, so that moves, presses and releases are handled one at a time.
 */
#include "tests/app/drum/workshop/WorkshopTest.h"

#include "app/drum/Types.h"
#include "app/ui/Types.h"
#include "engine/Types.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Engine;

WorkshopTest::WorkshopTest() {
    RegisterTypes();
    GM::RegisterUITypes();
    GM::RegisterDrumTypes();
    MountContent();
    Screen::SetSize(1280, 720);
    Scenes::LoadNow("Assets/GameMain/Scenes/DrumWorkshop.scene");
    workshop = Scenes::FindComponent<GM::EditDrumController>();
    PlaceDrum("Shizhaishan");
}

void WorkshopTest::PlaceDrum(const std::string& type) {
    // The old drum goes at once, so that two never stand in the scene together; the first call,
    // from the constructor, finds none.
    if (drum) {
        DestroyImmediate(&drum->Owner());
    }
    drum = Instantiate(*Assets::Load<Template>("Assets/GameMain/Entities/Drum/" + type + ".template"))
               ->Get<GM::DrumController>();
    workshop->SetTarget(&drum->Owner());
    workshop->SetDrumPattern(0);
    workshop->SetMaterialValue(0, 0, 0);
    Step();
}

Vec2 WorkshopTest::OnScreen(Vec3 point) {
    return Camera::Main()->WorldToScreen(point);
}

void WorkshopTest::MoveTo(Vec2 pixels) {
    Input::Get().Push(MouseMoveEvent{pixels});
    Step();
}

void WorkshopTest::Press(Vec2 pixels, bool down) {
    Input::Get().Push(MouseButtonEvent{MouseButton::Left, down, pixels});
    Step();
}

void WorkshopTest::Click(Vec2 pixels) {
    MoveTo(pixels);
    Press(pixels, true);
    Press(pixels, false);
}

void WorkshopTest::Drag(std::string_view handle, Vec2 offset) {
    constexpr int kMoves = 60;
    Step();
    const Vec2 start = Base::Ref(Scenes::FindObject(handle))->Position();
    MoveTo(start);
    Press(start, true);
    // Move 60 lands exactly on start plus offset, where the button is then released. An offset of
    // 120 pixels gives moves of 2 pixels.
    for (int move = 1; move <= kMoves; ++move) {
        MoveTo(start + offset * (static_cast<float>(move) / kMoves));
    }
    Press(start + offset, false);
}

GM::EditDrumController::Picture WorkshopTest::Capture(bool nearFov) {
    SceneObject* area = Spawn(R"({"components": {"RectTransform": {"size": 720}}})");
    GM::EditDrumController::Picture picture;
    // The handler writes into a local, so the step has to come before the return; a picture not
    // taken by then comes back as it was first made.
    workshop->ScreenCaptureComplete.Add(area, [&](const auto& taken) { picture = taken; });
    workshop->ScreenCapture(*area->Get<UI::RectTransform>(), nearFov);
    Step();
    DestroyImmediate(area);
    return picture;
}

} // namespace Testing
