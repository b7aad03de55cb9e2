// The sand table while its timeline plays a busy passage: the land fills the screen, with flags, growing arrows, a
// clash, aircraft and the captions. Run it from the project's root, once the content is made.
#include "app/battle/Types.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/ui/Types.h"
#include "bench/frames/FrameRows.h"
#include "bench/frames/FrameScene.h"
#include "bench/frames/ReferenceFrame.h"
#include "engine/Types.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

int main() {
    constexpr float kCrossingAtTheFord = 453;
    const double reference = Bench::ReferenceFrameSeconds();

    RegisterTypes();
    GM::RegisterUITypes();
    GM::RegisterBattleTypes();
    Runtime runtime;
    Bench::LoadContentScene(runtime, "Assets/GameMain/Scenes/SandTable.scene");
    auto* manager = Scenes::FindComponent<GM::SituationTLManager>();
    manager->MoveToTimePoint(0, {manager, &GM::SituationTLManager::PlayTimeline}, kCrossingAtTheFord);

    return Bench::PrintFrameRows("frame-sandtable", reference, [&] { runtime.Step(1.0F / 60); }) ? 0 : 1;
}
