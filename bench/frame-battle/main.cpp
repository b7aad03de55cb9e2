// The crossing at Jieshou from its first view point: the river, the bridge with its column, the town, flags and smoke.
// Run it from the project's root, once the content is made.
#include "app/battle/Types.h"
#include "app/battle/scene/BaseBattleController.h"
#include "app/ui/Types.h"
#include "bench/frames/FrameRows.h"
#include "bench/frames/FrameScene.h"
#include "bench/frames/ReferenceFrame.h"
#include "engine/Types.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

int main() {
    const double reference = Bench::ReferenceFrameSeconds();

    RegisterTypes();
    GM::RegisterUITypes();
    GM::RegisterBattleTypes();
    Runtime runtime;
    Bench::LoadContentScene(runtime, "Assets/GameMain/Scenes/Battle1004.scene");
    Scenes::FindComponent<GM::BaseBattleController>()->Init();

    return Bench::PrintFrameRows("frame-battle", reference, [&] { runtime.Step(1.0F / 60); }) ? 0 : 1;
}
