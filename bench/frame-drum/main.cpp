// The workshop's two heaviest steps. frame-drum: the tallest drum from close by, with six highlighted figures, while
// the visitor turns the view and so the light and its shadows. frame-drum-furnace: the fire. Run it from the project's
// root, once the content is made.

#include "app/drum/Types.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/ui/Types.h"
#include "app/ui/widgets/ImageAnimation.h"
#include "bench/frames/FrameRows.h"
#include "bench/frames/FrameScene.h"
#include "bench/frames/ReferenceFrame.h"
#include "engine/Types.h"
#include "engine/render/Outline.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

using namespace Engine;

namespace {

SceneObject* Place(const std::string& entity, SceneObject* parent = nullptr) {
    return Instantiate(*Assets::Load<Template>("Assets/GameMain/Entities/Drum/" + entity + ".template"), parent);
}

} // namespace

int main() {
    const double reference = Bench::ReferenceFrameSeconds();

    RegisterTypes();
    GM::RegisterUITypes();
    GM::RegisterDrumTypes();
    Runtime runtime;
    Bench::LoadContentScene(runtime, "Assets/GameMain/Scenes/DrumWorkshop.scene");
    auto& workshop = *Scenes::FindComponent<GM::EditDrumController>();
    const auto step = [&] { runtime.Step(1.0F / 60); };

    SceneObject* drum = Place("Lengshuichong");
    workshop.SetTarget(drum);
    workshop.SetDrumPattern(0);
    workshop.SetDrumTopSize(1);
    for (const Vec3 point : workshop.GetTopCirclePointsPos(6)) {
        SceneObject* figure = Place("StackedFrogs", drum);
        figure->SetPosition(point);
        figure->Get<Outline>()->SetEnabled(true);
    }
    float yaw = 180;
    bool ok = Bench::PrintFrameRows("frame-drum", reference, [&] {
        workshop.SetCameraView(++yaw, 45, 1.3F, {0, -0.05F, 0});
        step();
    });

    // Nothing changes between two of the backdrop's pictures.
    auto& backdrop = *Scenes::FindComponent<GM::ImageAnimation>();
    backdrop.SetEnabled(false);
    ok &= Bench::PrintFrameAllocations("frame-drum", step);
    backdrop.SetEnabled(true);

    drum->SetLocalScale(Vec3(0));
    workshop.SetCameraView(180, 30, 1.55F, {0, -0.2F, 0});
    workshop.OpenSmeltingFurnace(true);
    ok &= Bench::PrintFrameRows("frame-drum-furnace", reference, step);
    return ok ? 0 : 1;
}
