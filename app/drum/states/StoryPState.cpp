/*
 * Shows the story page for the step number kept by the owner and plays its narration. Some steps
 * go through Capture first: the workshop takes the picture, and the matching OnCaptureStep method
 * puts it on the page, wires the way on and stores it in the owner. Leaving takes the capture
 * handler off and closes the panel.
 */
#include "app/drum/states/StoryPState.h"

#include "app/drum/panels/StoryPanel.h"
#include "app/drum/states/CastingStates.h"
#include "app/drum/states/CompleteDrumEditPState.h"
#include "app/drum/states/DecorationStates.h"
#include "app/drum/states/ShapeStates.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"

namespace GM {
namespace {

/// Rows of the "Sound" table, by step.
constexpr int kNarrations[] = {StoryPState::kOpeningNarration, 50002, 50003, 50004, 50008, 50009, 50006};

const DrumView kPortraitView{180, 15, 3.2F, {0, 0.15F, 0}};
// Positive angles look down, so -45 looks up at the drum from below.
const DrumView kInsideView{-50, -45, 1.6F, {0, -0.3F, -0.15F}};
const DrumView kCloseView{180, 30, 1.55F, {0, -0.2F, 0}};

void SetView(EditDrumController& workshop, const DrumView& view) {
    workshop.SetCameraView(view.angleH, view.angleV, view.distance, view.pivot, view.fieldOfView);
}

} // namespace

void StoryPState::OnEnter() {
    ZellDebug::Log(">>>State: {0} ==>{1}", GetType().Name(), owner->GetStory());
    Workshop().SetCameraOnOff(false);
    m_Panels.Expect(UIExtension::OpenDrumUI<StoryPanel>(this), m_Panel, {this, &StoryPState::OnPanelOpened});
}

template <class State>
void StoryPState::GoOnTo() {
    m_Panel->ClickGoOn.Add(this, [this] { ChangeState<State>(); });
}

void StoryPState::OnPanelOpened() {
    const int step = owner->GetStory();
    // There are seven narrations, for steps 0 to 6. From 7 on, no page is shown and nothing is
    // played, and the index below stays inside the table.
    if (step >= std::ssize(kNarrations)) {
        return;
    }
    // Hidden for every page. The steps that need a picture show the drum again in Capture.
    owner->SetDrumOnOff(false);
    switch (static_cast<Story>(step)) {
    case Story::Opening:
        m_Panel->ClickStart.Add(this, [this] { owner->TellStory(Story::Choosing); });
        m_Panel->ShowStep1();
        break;
    case Story::Choosing:
        GoOnTo<SelectDrumTypePState>();
        m_Panel->ShowStep2();
        SoundExtension::PlayBGM(EditDrumProcedure::kMusic);
        break;
    case Story::Moulded:
        Capture(kPortraitView, true, &StoryPState::OnCaptureStep2);
        break;
    case Story::Cast:
        GoOnTo<EducatePState>();
        break;
    case Story::Stamped:
        owner->SetDrumOnOff(true);
        Workshop().OpenStamp(true);
        // Ears and figures are kept out of the picture of the inside.
        owner->ears.SetActive(false);
        owner->decorations.SetActive(false);
        Capture(kInsideView, false, &StoryPState::OnCaptureStep4);
        break;
    case Story::Smelting:
        ShowSmelting();
        break;
    case Story::Tuned:
        Capture(kCloseView, false, &StoryPState::OnCaptureStep6);
        // Empties the page's picture for now. The capture comes at the end of the frame, so
        // OnCaptureStep6 fills it after this.
        m_Panel->SetStep5Texture(nullptr);
        break;
    }
    PlaySelectionSound(kNarrations[step]);
}

void StoryPState::ShowSmelting() {
    Workshop().OpenSmeltingFurnace(true);
    SetView(Workshop(), kCloseView);
    // The furnace is put away just before the state changes, so it stays in view as long as the
    // page does.
    m_Panel->ClickGoOn.Add(this, [this] {
        Workshop().OpenSmeltingFurnace(false);
        ChangeState<CheckDrumSmeltPState>();
    });
    m_Panel->ShowStep5();
}

void StoryPState::Capture(const DrumView& view, bool nearFov, void (StoryPState::*taken)(const Picture&)) {
    // Added before the capture is asked for, and taken off when it fires, so a later capture does
    // not call `taken` again.
    Workshop().ScreenCaptureComplete.Add(this, [this, taken](const Picture& picture) {
        Workshop().ScreenCaptureComplete.RemoveAll(this);
        (this->*taken)(picture);
    });
    owner->SetDrumOnOff(true);
    SetView(Workshop(), view);
    // On a screen of 1920 by 1080 the side is 1080, so the area asked for is 1080 by 1080.
    const float side = Engine::Screen::Size().y;
    Workshop().ScreenCapture(m_Panel->GetCaptureArea({0, 0, side, side}), nearFov);
}

void StoryPState::OnCaptureStep2(const Picture& picture) {
    Engine::Log::Info("泥范制作完成后截图");
    // The drum was shown only for the picture, which now takes its place on the page. The way on
    // is wired here too, so the visitor cannot go on before the picture exists.
    owner->SetDrumOnOff(false);
    GoOnTo<StampDrumPState>();
    m_Panel->SetStep2Texture(picture);
    m_Panel->ShowStep3();
    // Kept until OnCaptureStep6 overwrites it with the later picture of the drum.
    owner->drumMainCapture = picture;
}

void StoryPState::OnCaptureStep4(const Picture& picture) {
    Engine::Log::Info("添加印记完成后截图");
    owner->decorations.SetActive(true);
    m_Panel->ClickGoOn.Add(this, [this] {
        Workshop().OpenStamp(false);
        ChangeState<SelectDrumMaterialPState>();
    });
    m_Panel->SetStep4Texture(picture);
    m_Panel->ShowStep4();
    owner->drumStampCapture = picture;
    // The mark goes again, to be made by the stamp that is on its way down.
    Workshop().SetDrumStamp(false);
}

void StoryPState::OnCaptureStep6(const Picture& picture) {
    Engine::Log::Info("定音打磨完成后截图");
    owner->SetDrumOnOff(false);
    // Both buttons of this page lead to the naming step.
    GoOnTo<NamedDrumPState>();
    m_Panel->ClickNamedDrum.Add(this, [this] { ChangeState<NamedDrumPState>(); });
    m_Panel->SetStep5Texture(picture);
    m_Panel->ShowStep6();
    owner->drumMainCapture = picture;
}

void StoryPState::OnLeave(bool isShutdown) {
    BaseEditDrumPState::OnLeave(isShutdown);
    if (owner->editDrumController) {
        // The step may be left before the frame's end brings the picture. The handler would then
        // work on a panel that has been closed.
        Workshop().ScreenCaptureComplete.RemoveAll(this);
    }
    ClosePanel(m_Panel);
}

} // namespace GM
