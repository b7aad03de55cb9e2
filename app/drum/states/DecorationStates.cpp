/*
 * Leads from the figures over the ears and the pattern to the stamp. In the first three steps a
 * click changes the drum on view and is remembered by the state, and submitting writes it to the
 * record; going back resets that step's choice in both before the earlier step opens. The stamp is
 * instead a picture of part of the screen, which arrives by a signal from the workshop and is kept
 * by the owner for later steps.
 */
#include "app/drum/states/DecorationStates.h"

#include "app/drum/states/ShapeStates.h"
#include "engine/ui/RectTransform.h"

namespace GM {
namespace {

// Rows of the "Sound" table, by option.
constexpr int kFirstDecorateNarration = 40101;
constexpr int kFirstEarNarration = 40201;
constexpr int kFirstPatternNarration = 40401;

} // namespace

void SelectDrumDecoratePState::OnEnter() {
    EditingPState::OnEnter();
    FreeCamera(90, 0, 3, 1.1F);
    OpenPanelWithDrum(kFiguresView);
}

void SelectDrumDecoratePState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickDecorate.Add(this, [this](int index) {
        // Remembers the option and shows it at once, but the record waits for the submit. Option 2
        // is put on the drum and plays row 40103.
        owner->SetCurDrumDecorate(m_Selection = index);
        PlaySelectionSound(kFirstDecorateNarration + index);
    });
    panel.ClickSubmit.Add(this, [this] {
        owner->curData->Decoration = m_Selection;
        owner->decorations.SetOutlined(false);
        ChangeState<SelectDrumEarPState>();
    });
    panel.ShowSelectDecoratePanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.decorate),
                                  std::max(owner->curData->Decoration, 0));
}

void SelectDrumDecoratePState::OnReturnLastPState() {
    // Back to "nothing chosen", which the panel will show as option 0 on the next visit.
    owner->curData->Decoration = -1;
    owner->decorations.Clear();
    ChangeState<ChangeDrumThicknessPState>();
}

void SelectDrumEarPState::OnEnter() {
    EditingPState::OnEnter();
    FreeCamera(60, 0, 2, 1.2F);
    OpenPanelWithDrum(kEarsView);
}

void SelectDrumEarPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickEar.Add(this, [this](int index) {
        // As with the figures, the record is untouched until the submit, so trying out ears
        // changes the drum on view alone.
        owner->SetCurDrumEar(m_Selection = index);
        PlaySelectionSound(kFirstEarNarration + index);
    });
    panel.ClickSubmit.Add(this, [this] {
        owner->curData->Ear = m_Selection;
        owner->ears.SetOutlined(false);
        ChangeState<SelectDrumPatternPState>();
    });
    panel.ShowSelectEarPanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.ear), std::max(owner->curData->Ear, 0));
}

void SelectDrumEarPState::OnReturnLastPState() {
    owner->curData->Ear = -1;
    // Clearing the record is not enough: the ears already on the drum have to go too, or they
    // would still be there in the step before.
    owner->ears.Clear();
    ChangeState<SelectDrumDecoratePState>();
}

void SelectDrumPatternPState::OnEnter() {
    EditingPState::OnEnter();
    FreeCamera(60, 0, 3, 1.2F);
    OpenPanelWithDrum(kWholeDrumView);
}

void SelectDrumPatternPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickPattern.Add(this, [this](int index) {
        owner->SetCurDrumPattern(m_Selection = index);
        PlaySelectionSound(kFirstPatternNarration + index);
    });
    panel.ClickSubmit.Add(this, [this] {
        owner->curData->Pattern = m_Selection;
        owner->TellStory(Story::Moulded);
    });
    // A pattern is reset to 0 and not to -1, so the value needs no lower limit here, unlike the
    // figures and the ears.
    panel.ShowSelectPatternPanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.pattern), owner->curData->Pattern);
}

void SelectDrumPatternPState::OnReturnLastPState() {
    // The inner assignment yields 0, so the record and the drum on view are reset together.
    owner->SetCurDrumPattern(owner->curData->Pattern = 0);
    ChangeState<SelectDrumEarPState>();
}

void StampDrumPState::OnEnter() {
    EditingPState::OnEnter();
    Workshop().SetCameraOnOff(false);
    Workshop().ScreenCaptureComplete.Add(this, &StampDrumPState::OnScreenCaptureComplete);
    // The drum may have to be fetched first, so hiding it and opening the panel wait until it is
    // there.
    WithDrum([this] {
        owner->SetDrumOnOff(false); // Or it would be in the stamp's picture.
        OpenPanel();
    });
}

void StampDrumPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickCreateStamp.Add(this, &StampDrumPState::OnCreateStamp);
    panel.ClickSubmitStamp.Add(this, &StampDrumPState::OnSubmitStamp);
    panel.ShowDrumStampPanel(owner->curData->DrumStamp);
}

void StampDrumPState::OnCreateStamp(Engine::UI::RectTransform& frame) {
    const Engine::Rect area = frame.ScreenRect();
    ZellDebug::Log("创建印记: [{0}, {1}, {2}, {3}]", area.x, area.y, area.width, area.height);
    // Comes before the capture, so that the stamp is on show when the picture of the frame is
    // taken.
    Workshop().ShowDrumStamp();
    Workshop().ScreenCapture(frame);
}

void StampDrumPState::OnScreenCaptureComplete(const EditDrumProcedure::Picture& picture) {
    ZellDebug::Log("收到印记");
    // Kept by the owner even if the panel has gone, because OnSubmitStamp and the final page's
    // poster read it there.
    owner->StampCapture = picture;
    if (m_Panel) {
        m_Panel->SetStampTexture(picture);
    }
}

void StampDrumPState::OnSubmitStamp() {
    // Takes the picture of the last capture, so a stamp that was made again replaces the earlier
    // one.
    Workshop().SetBlendInnerMat(owner->StampCapture);
    owner->ears.SetActive(false);
    owner->TellStory(Story::Stamped);
}

void StampDrumPState::OnReturnLastPState() {
    // The captured stamp is left with the owner; unlike the steps before, going back from here
    // resets nothing.
    ChangeState<SelectDrumPatternPState>();
}

void StampDrumPState::OnLeave(bool isShutdown) {
    // The controller can be gone by the time the state is left, and Workshop() dereferences it.
    if (owner->editDrumController) {
        Workshop().ScreenCaptureComplete.RemoveAll(this);
    }
    if (m_Panel) {
        // Takes the picture off while the panel is still at hand, before the base class does its
        // own leaving.
        m_Panel->SetStampTexture(nullptr);
    }
    EditingPState::OnLeave(isShutdown);
}

} // namespace GM
