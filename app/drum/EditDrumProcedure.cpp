/*
 * Runs the drum workshop as a machine of states that share one drum. OnEnter sets up the machine
 * and enters the start state. The methods here carry curData over to the scene: AdoptDrum makes a
 * drum current and hands it to the controller, and UpdateDrum applies sizes, pieces, pattern and
 * alloy in that order. Decorations and ears are requested as entities and arrive later through the
 * show event that OnEnter subscribes to. The controller, curData and the drum's table row have to
 * be in place before a drum is adopted.
 */
#include "app/drum/EditDrumProcedure.h"

#include "app/drum/states/CastingStates.h"
#include "app/drum/states/CompleteDrumEditPState.h"
#include "app/drum/states/DecorationStates.h"
#include "app/drum/states/LoadingStates.h"
#include "app/drum/states/ShapeStates.h"
#include "app/drum/states/StoryPState.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/SoundExtension.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/ui/entity/EntityExtension.h"
#include "framework/host/ObjectPoolComp.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

// Rows of the "Sound" table. The strokes go by drum type.
constexpr int kFirstCentreStroke = 10001;
constexpr int kFirstRimStroke = 20001;
constexpr int kPolishSound = 30001;

} // namespace

void EditDrumProcedure::CreateUnitStates() {
    list_UnitStates = ZellFramework::MakeStates<
        EditDrumProcedure, DefaultEditDrumPState, StoryPState, SelectDrumTypePState, ChangeDrumSizePState,
        ChangeDrumThicknessPState, SelectDrumDecoratePState, SelectDrumEarPState, SelectDrumPatternPState,
        StampDrumPState, SelectDrumMaterialPState, CheckDrumSmeltPState, EducatePState, NamedDrumPState,
        CompleteDrumEditPState, StartPState, TransferPState, PreloadPState, ChangeDrumScenePState, UpdateResPState>();
}

void EditDrumProcedure::OnEnter() {
    ZellDebug::Log("Pro >> EditDrum...");
    GameFacade::ObjectPool()->ReleaseAllUnused();
    drumMainCapture = drumStampCapture = nullptr;
    // Here and not in a state, since a piece may arrive after the state that asked for it has been left.
    GameFacade::Event()->Register(MsgEvent::Entity::ShowEntitySuccess, this,
                                  [this](Base::Object*, const ZellStage::Runtime::ShowEntitySuccessEventArgs& e) {
                                      // The event isn't limited to pieces and may come after the
                                      // drum has been put away; without a current drum it is
                                      // ignored.
                                      if (e.Entity && curDrum) {
                                          decorations.OnShown(*e.Entity, *curDrum);
                                          ears.OnShown(*e.Entity, *curDrum);
                                      }
                                  });
    // The machine has to exist before ChangePState can enter a state on it.
    InitUnitStateFsm();
    list_ResGroupNames = {"Drum"};
    EscapeKeyListener::SetListening(true);
    ChangePState<StartPState>();
}

void EditDrumProcedure::OnLeave(bool /*isShutdown*/) {
    EscapeKeyListener::SetListening(false);
    // The event component may be gone by the time this runs, hence the check.
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
    DestroyUnitStateFsm();
    decorations = ears = {};
    curDrum = nullptr;
    editDrumController = nullptr;
}

void EditDrumProcedure::ReadTexts(ConfigLoad& load) {
    load.Read("DrumInfo", "铜鼓UI文本文档", m_DrumUIInfo);
}

void EditDrumProcedure::LoadVideo(const std::string& videoName) {
    // Both callbacks hold the name by value, since they may run after this method has returned.
    const auto onSuccess = [videoName](const auto&...) { ZellDebug::Log("加载视频 '{0}' 成功", videoName); };
    const auto onFailure = [videoName](const std::string& assetName, auto /*status*/, const std::string& error,
                                       const Base::UserData&) {
        ZellDebug::LogWarning("无法从资源 '{1}' 加载视频 '{0}' ,错误原因 '{2}'.", videoName, assetName, error);
    };
    GameFacade::Resource()->LoadAsset(GMUtility::Asset::GetVideoAsset(videoName),
                                      ZellFramework::LoadAssetCallbacks(onSuccess, onFailure));
}

void EditDrumProcedure::SetStory(int step) {
    performFsm->SetData<ZellFramework::VarInt32>(GMConstant::FsmData_CurStory, std::max(step, 0));
}

int EditDrumProcedure::GetStory() const {
    return performFsm->GetValue<ZellFramework::VarInt32>(GMConstant::FsmData_CurStory);
}

void EditDrumProcedure::TellStory(Story step) {
    SetStory(static_cast<int>(step));
    ChangePState<StoryPState>();
}

void EditDrumProcedure::Restart() {
    ZellDebug::Log("重新开始");
    // Comes before the story state, so that the story starts with an empty scene. curData is left
    // as it is.
    HideAllEntities();
    SoundExtension::StopBGM(1);
    TellStory(Story::Opening);
}

void EditDrumProcedure::ReturnHomeWeb() {
    ZellDebug::Log("回到主界面场景");
    LeaveForHomePage();
}

void EditDrumProcedure::LoadDrumDatatables() {
    // Dropped first, so that a type without a row doesn't leave the row of an earlier drum behind.
    curDrumDatatables.reset();
    if (const auto* row = DataTableExtension::FindRow<DRDrum>(curData->TypeId())) {
        curDrumDatatables.emplace(*row);
    } else {
        ZellDebug::LogError("无法找到 '{0}' 类型铜鼓的配置数据", curData->TypeId());
    }
}

void EditDrumProcedure::AdoptDrum(BaseDrum& drum) {
    curDrum = &drum;
    // The controller gets its target before UpdateDrum sends it sizes and a pattern.
    editDrumController->SetTarget(&drum.Owner());
    UpdateDrum();
}

void EditDrumProcedure::HideAllEntities() {
    // The lists and references are emptied before the entities are hidden, so nothing here goes on
    // pointing at a drum that was put away.
    decorations.Clear();
    ears.Clear();
    curDrum = nullptr;
    editDrumController->SetTarget(nullptr);
    // Entities still loading are dealt with too, or they could appear in the emptied scene later.
    GameFacade::Entity()->HideAllLoadingEntities();
    GameFacade::Entity()->HideAllLoadedEntities();
}

bool EditDrumProcedure::SetDrumOnOff(bool isShow) const {
    if (curDrum) {
        curDrum->Owner().SetLocalScale(Engine::Vec3(isShow ? 1 : 0));
    }
    return curDrum != nullptr;
}

void EditDrumProcedure::UpdateDrum() {
    // The sizes come before the pieces, because the positions of decorations and ears are read
    // from the controller as they are created.
    editDrumController->SetDrumTopSize(curData->TopSize);
    editDrumController->SetDrumBodySize(curData->BodySize);
    editDrumController->SetDrumBottomSize(curData->BottomSize);
    editDrumController->SetDrumBodyThickness(curData->BodyThickness);
    SetCurDrumDecorate(curData->Decoration);
    SetCurDrumEar(curData->Ear);
    // Last, because this also hands the alloy to the decorations and ears that were just
    // requested.
    SetCurDrumPattern(curData->Pattern);
}

bool EditDrumProcedure::SetCurDrumDecorate(int index) {
    if (index < 0) {
        return false;
    }
    decorations.Clear();
    for (const Engine::Vec3& position :
         editDrumController->GetTopCirclePointsPos(curDrumDatatables.value().DecorateCount)) {
        // Option 2 becomes entity row 20003. Each position gets a serial id of its own, so one row
        // can be shown several times around the drum.
        const auto data =
            std::make_shared<DecorateData>(EntityExtension::GenerateSerialId(), kFirstDecorateEntity + index);
        data->SetPosition(position);
        decorations.Add(Base::Type::Of<BaseDecorate>(), data);
    }
    return true;
}

bool EditDrumProcedure::SetCurDrumEar(int index) {
    if (index < 0) {
        return false;
    }
    ears.Clear();
    const int wanted = curDrumDatatables.value().EarCount;
    const auto anchors = editDrumController->GetEarPointsPos(wanted);
    // The table's count and the number of anchors may differ, and the smaller one wins: with 4
    // wanted and 2 anchors, only directions 0 and 1 are filled.
    for (int direction = 0; direction < wanted && direction < std::ssize(anchors); ++direction) {
        const auto data =
            std::make_shared<EarData>(EntityExtension::GenerateSerialId(), kFirstEarEntity + index, direction);
        data->SetPosition(anchors[direction]->Position());
        ears.Add(Base::Type::Of<BaseEar>(), data);
    }
    return true;
}

void EditDrumProcedure::SetCurDrumPattern(int index) {
    editDrumController->SetDrumPattern(index);
    // curData holds percentages, while SetCurDrumMaterial takes shares: 80, 15 and 5 become 0.8,
    // 0.15 and 0.05.
    const Engine::Vec3 alloy = Engine::Vec3(curData->CopperValue, curData->TinValue, curData->PlumbumValue) * 0.01F;
    SetCurDrumMaterial(alloy.x, alloy.y, alloy.z);
}

void EditDrumProcedure::SetCurDrumMaterial(float c, float t, float p) {
    editDrumController->SetMaterialValue(c, t, p);
    decorations.SetAlloy({c, t, p});
    ears.SetAlloy({c, t, p});
}

void EditDrumProcedure::OnHitDrum(bool isOut) const {
    // The drum type is added to the first row: type 2 sounds row 10003 at the centre and row 20003
    // at the rim.
    SoundExtension::PlaySound((isOut ? kFirstRimStroke : kFirstCentreStroke) + curData->DrumType());
}

void EditDrumProcedure::OnPolishDrum() const {
    SoundExtension::PlaySound(kPolishSound);
}

} // namespace GM
