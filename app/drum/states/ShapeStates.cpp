/*
 * Three steps give the drum its shape: its type, then its sizes, then the thickness of its wall.
 * Submitting leads on to the next step and return leads back. They share owner->curData, which the
 * type step makes and the later two fill from the model's own values. The type step also shows
 * previews, driven by entity events, and raises the panel's mask while one is on its way.
 */
#include "app/drum/states/ShapeStates.h"

#include "app/drum/model/DrumDemo.h"
#include "app/drum/states/DecorationStates.h"
#include "app/ui/entity/DrumDemoData.h"
#include "app/ui/entity/EntityExtension.h"
#include "framework/presentation/host/entity/EntityComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

// Rows of the "Sound" table.
constexpr int kFirstTypeNarration = 40501;
// The part's number is added to this, so part 1 plays row 60002.
constexpr int kFirstSizeNarration = 60001;
constexpr int kThicknessNarration = 60004;

constexpr float kUsualThickness = 0.5F;

} // namespace

void SelectDrumTypePState::OnEnter() {
    EditingPState::OnEnter();
    // Listening starts before the panel is there, which is why the handlers test m_Panel.
    ListenToEntities();
    FreeCamera(90, -90, 3, 1.2F);
    OpenPanel();
}

void SelectDrumTypePState::ListenToEntities() {
    const auto events = GameFacade::Event();
    // This may come while other entities are still on the stage. The method then returns, and a
    // later event tries again.
    events->Register(MsgEvent::Entity::HideEntityComplete, this,
                     [this](Base::Object*, const ZellFramework::BaseEventArgs&) { ShowPreviewOnceStageIsClear(); });
    // Only the preview asked for last lifts the mask. After a new tap m_PreviewId is empty, and an
    // empty optional equals no id, so an earlier preview that arrives late leaves the mask up.
    events->Register(MsgEvent::Entity::ShowEntitySuccess, this,
                     [this](Base::Object*, const ShowEntitySuccessEventArgs& e) {
                         if (m_Panel && e.Entity && e.Entity->Id() == m_PreviewId) {
                             m_Panel->SetMask(false);
                         }
                     });
    events->Register(MsgEvent::Entity::ShowEntityFailure, this,
                     [this](Base::Object*, const ShowEntityFailureEventArgs& e) {
                         // Confirming a type raises the mask as well, so a drum that fails to load
                         // must lift it too, or the panel would stay masked.
                         const bool isDrum = e.EntityLogicType == Base::Type::Of<BaseDrum>();
                         if (m_Panel && (isDrum || e.EntityLogicType == Base::Type::Of<DrumDemo>())) {
                             ZellDebug::LogError(isDrum ? "生成初始铜鼓失败,原因 '{0}'" : "生成铜鼓模型失败,原因 '{0}'",
                                                 e.ErrorMessage);
                             m_Panel->SetMask(false);
                         }
                     });
}

void SelectDrumTypePState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmit.Add(this, &SelectDrumTypePState::OnComfirmType);
    panel.ClickType.Add(this, &SelectDrumTypePState::OnSelectType);
    panel.ShowSelectTypePanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.type));
}

void SelectDrumTypePState::OnSelectType(int index) {
    m_Panel->SetMask(true);
    m_Type = index;
    PlaySelectionSound(kFirstTypeNarration + index);
    // Hiding what is shown brings an event, and the preview follows that. Cancelling a load brings none.
    const bool anyShown = GameFacade::Entity()->EntityCount() > 0;
    // Emptied before the hiding, because ShowPreviewOnceStageIsClear does nothing while an id is
    // set, and the event that hiding brings would then start no preview.
    m_PreviewId.reset();
    owner->HideAllEntities();
    if (!anyShown) {
        ShowPreviewOnceStageIsClear();
    }
}

void SelectDrumTypePState::ShowPreviewOnceStageIsClear() {
    const auto entities = GameFacade::Entity();
    // Goes on only when a type is chosen, no preview has been asked for yet, and nothing is shown
    // or loading. Type 0 counts as chosen, since the optional is tested for having a value. The id
    // test also keeps several hide events from starting several previews.
    if (!m_Type || m_PreviewId || entities->EntityCount() > 0 || !entities->GetAllLoadingEntityIds().empty()) {
        return;
    }
    const DrumView& view = kWholeDrumView;
    Workshop().SetCameraView(view.angleH, view.angleV, view.distance, view.pivot, view.fieldOfView);
    // Stored before the request, so that an event for this entity finds its id already in place.
    m_PreviewId = EntityExtension::GenerateSerialId();
    // Previews and drums are numbered in parallel, each from its own base: type 2 takes
    // kFirstPreviewEntity + 2 and kFirstDrumEntity + 2.
    EntityExtension::ShowEntity<DrumDemo>(std::make_shared<DrumDemoData>(
        *m_PreviewId, EditDrumProcedure::kFirstPreviewEntity + *m_Type, EditDrumProcedure::kFirstDrumEntity + *m_Type));
}

void SelectDrumTypePState::OnComfirmType() {
    // Fresh data under a new entity id replaces what an earlier pass through these steps may have
    // left.
    owner->curData = std::make_shared<DrumData>(EntityExtension::GenerateSerialId(),
                                                EditDrumProcedure::kFirstDrumEntity + m_Type.value(), *m_Type);
    owner->LoadDrumDatatables();
    // Without the tables the step stays as it is, unmasked, and another type can be chosen.
    if (owner->curDrumDatatables) {
        m_Panel->SetMask(true);
        ShowDrum([this] { ChangeState<ChangeDrumSizePState>(); });
    }
}

void SelectDrumTypePState::OnReturnLastPState() {
    owner->TellStory(Story::Choosing);
}

void SelectDrumTypePState::OnLeave(bool isShutdown) {
    EditingPState::OnLeave(isShutdown);
    // Emptied before the preview is hidden, so that a hide event which still arrives finds no type
    // and starts no new preview.
    m_Type.reset();
    const auto entities = GameFacade::Entity();
    const auto preview = std::exchange(m_PreviewId, std::nullopt);
    // A preview that is still loading has to go too, or it would turn up during the next step.
    if (preview && entities && (entities->HasEntity(*preview) || entities->IsLoadingEntity(*preview))) {
        entities->HideEntity(*preview);
    }
}

void ChangeDrumSizePState::OnEnter() {
    EditingPState::OnEnter();
    // The type step let the visitor turn the camera, and that ends here.
    Workshop().SetCameraOnOff(false);
    OpenPanelWithDrum();
}

void ChangeDrumSizePState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmit.Add(this, &ChangeDrumSizePState::OnComfirmSize);
    panel.ClickPart.Add(this, [this](int part) {
        Workshop().OpenSizeSetting(part);
        PlaySelectionSound(kFirstSizeNarration + part);
    });
    panel.ShowChangeSizePanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.size));
}

void ChangeDrumSizePState::OnComfirmSize() {
    // The sizes are read from the model, so curData holds what the visitor sees at the moment of
    // submitting.
    const DrumController& model = *owner->curDrum->Owner().Require<DrumController>();
    owner->curData->TopSize = model.TopSize();
    owner->curData->BodySize = model.BodySize();
    owner->curData->BottomSize = model.BottomSize();
    ChangeState<ChangeDrumThicknessPState>();
}

void ChangeDrumSizePState::OnReturnLastPState() {
    owner->SetDrumOnOff(false);
    ChangeState<SelectDrumTypePState>();
}

void ChangeDrumSizePState::OnLeave(bool isShutdown) {
    EditingPState::OnLeave(isShutdown);
    // The workshop may be gone by the time the step is left, so its setting is closed only while
    // the controller is still there.
    if (owner->editDrumController) {
        Workshop().CloseSizeSetting();
    }
}

void ChangeDrumThicknessPState::OnEnter() {
    EditingPState::OnEnter();
    Workshop().SetCameraOnOff(false);
    OpenPanelWithDrum();
}

void ChangeDrumThicknessPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmit.Add(this, [this] {
        owner->curData->BodyThickness = owner->curDrum->Owner().Require<DrumController>()->BodyThickness();
        ChangeState<SelectDrumDecoratePState>();
    });
    panel.ClickThickness.Add(this, [this](int) {
        Workshop().OpenThicknessSetting();
        PlaySelectionSound(kThicknessNarration);
    });
    panel.ShowChangeThicknessPanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.thickness));
}

void ChangeDrumThicknessPState::OnReturnLastPState() {
    // Going back drops the chosen thickness. The usual one goes into the data and onto the model
    // alike, so the two still agree in the size step.
    owner->curData->BodyThickness = kUsualThickness;
    Workshop().SetDrumBodyThickness(kUsualThickness);
    ChangeState<ChangeDrumSizePState>();
}

void ChangeDrumThicknessPState::OnLeave(bool isShutdown) {
    EditingPState::OnLeave(isShutdown);
    if (owner->editDrumController) {
        Workshop().CloseThicknessSetting();
    }
}

} // namespace GM
