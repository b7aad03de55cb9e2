/*
 * Takes the drum from its alloy through the pouring to the tuning. The first state gathers the
 * slider values and writes them to the owner's record on submit; the second judges that record
 * when the workshop reports the end of the pouring; the third lets the visitor work the drum with
 * a tool. Handlers added to the workshop's controller would outlive a state, so the states that
 * add them also remove them on leaving.
 */
#include "app/drum/states/CastingStates.h"

#include "app/drum/states/DecorationStates.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/DialogPanels.h"
#include "app/ui/panels/UIExtension.h"

namespace GM {
namespace {

// Rows of the "Sound" table.
constexpr int kAlloyNarration = 60007;
constexpr int kPouringNarration = 50010;
constexpr int kSuccessNarration = 50011;
constexpr int kFailureNarration = 50012;
// The tool's index is added to this: the hammer, 0, plays row 60005 and tool 1 plays row 60006.
constexpr int kFirstToolNarration = 60005;
/// Of the "UISound" table.
constexpr int kSliderTick = 30004;

constexpr int kHammer = 0;

} // namespace

void SelectDrumMaterialPState::OnEnter() {
    EditingPState::OnEnter();
    FreeCamera(60, 0, 3, 1.2F);
    owner->ears.SetActive(true);
    OpenPanelWithDrum(kWholeDrumView);
}

void SelectDrumMaterialPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmit.Add(this, &SelectDrumMaterialPState::OnComfirmMaterial);
    panel.MaterialChange.Add(this, [this](int copper, int tin, int lead) {
        // This signal brings the three metals alone, so the temperature is carried over from the
        // last value.
        m_Melt = {copper, tin, lead, m_Melt[3]};
        // Turns percent into fractions: 85 copper, 10 tin and 5 lead become 0.85, 0.10 and 0.05.
        const Engine::Vec3 alloy = Engine::Vec3(copper, tin, lead) * 0.01F;
        owner->SetCurDrumMaterial(alloy.x, alloy.y, alloy.z);
        Tick();
    });
    panel.MaterialTemperatureChange.Add(this, [this](int temperature) {
        m_Melt[3] = temperature;
        Tick();
    });
    panel.ShowSelectMaterialPanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.material), owner->curData->Material);
    panel.InitMaterialPanel(*owner->curData);
    PlaySelectionSound(kAlloyNarration);
}

void SelectDrumMaterialPState::Tick() {
    for (std::size_t i = 0; i < m_Melt.size(); ++i) {
        // Each value is compared with where it stood at its own last tick, not with its previous
        // value. A slow drag from 50 over 51 to 52 thus sounds at 52, though each step was only 1.
        if (std::abs(m_Melt[i] - m_MeltAtLastTick[i]) >= 2) {
            m_MeltAtLastTick[i] = m_Melt[i];
            SoundExtension::PlayUISound(kSliderTick);
            // One tick per call is enough. Another value that has also moved keeps its distance
            // and can sound at the next change.
            return;
        }
    }
}

void SelectDrumMaterialPState::Store(const Melt& melt) const {
    DrumData& drum = *owner->curData;
    // Relies on the order of Melt: copper, tin, lead, temperature. Changing the order in one place
    // means changing it in the other.
    std::tie(drum.CopperValue, drum.TinValue, drum.PlumbumValue, drum.TemperatureValue) = std::tuple_cat(melt);
    drum.Material = 0;
}

void SelectDrumMaterialPState::OnComfirmMaterial() {
    // Shares of 80, 10 and 5 make 95, so the dialog opens, nothing is stored and the visitor stays
    // on this page.
    if (m_Melt[0] + m_Melt[1] + m_Melt[2] < 100) {
        UIExtension::OpenUIPanel<DialogPanel1>(std::make_shared<DialogParams>(
            DialogParams{.Mode = 1, .Message = "您熔炼的金属总容量不足", .ConfirmText = "确定"}));
        return;
    }
    Store(m_Melt);
    owner->TellStory(Story::Smelting);
}

void SelectDrumMaterialPState::OnReturnLastPState() {
    ZellDebug::Log("返回上一子流程'选择纹样'");
    // Going back takes the mixture out of the record, and the next line does the same for the drum
    // on view, so that the two agree.
    Store({0, 0, 0, AlloyPage::kCoolest});
    owner->SetCurDrumMaterial(0, 0, 0);
    ChangeState<StampDrumPState>();
}

bool CheckDrumSmeltPState::CastsWell(const DrumData& drum) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // All four values must be within their limits, both ends included. 80, 12 and 8 at 1150
    // degrees succeed; 92, 5 and 3 at 1150 fail because copper is above 90.
    return within(drum.CopperValue, 50, 90) && within(drum.TinValue, 3, 15) && within(drum.PlumbumValue, 2, 25) &&
           within(drum.TemperatureValue, 1100, 1200);
}

void CheckDrumSmeltPState::OnEnter() {
    EditingPState::OnEnter();
    FreeCamera(60, 0, 3, 1.2F);
    Workshop().SetCameraOnOff(false);
    owner->SetDrumOnOff(false);
    Workshop().OpenPouringFurnace(true);
    // The verdict waits for this signal. It belongs to the controller, which lives on after this
    // state, so OnLeave takes the handler off again.
    Workshop().PouringCallback.Add(this, &CheckDrumSmeltPState::OnComfirmSmelt);
    OpenPanel();
}

void CheckDrumSmeltPState::OnPanelOpened(EditDrumPanel& panel) {
    panel.SmeltComfirm.Add(this, [this] {
        Workshop().OpenPouringDrum(false, false);
        ChangeState<EducatePState>();
    });
    panel.SmeltAgain.Add(this, &CheckDrumSmeltPState::OnReturnLastPState);
    panel.ShowDrumSmeltStatePanel();
    PlaySelectionSound(kPouringNarration);
}

void CheckDrumSmeltPState::OnComfirmSmelt() {
    constexpr float kScaleInTheMould = 0.35F;
    Workshop().OpenPouringFurnace(false);
    const bool success = CastsWell(*owner->curData);
    success ? m_Panel->ShowDrumSmeltSuccessPanel() : m_Panel->ShowDrumSmeltFailedPanel();
    // The verdict does not depend on the drum being there; only the scaling does. A failed casting
    // leaves its size alone.
    if (success && owner->curDrum) {
        owner->curDrum->Owner().SetLocalScale(Engine::Vec3(kScaleInTheMould));
    }
    Workshop().OpenPouringDrum(success, true);
    PlaySelectionSound(success ? kSuccessNarration : kFailureNarration);
}

void CheckDrumSmeltPState::OnReturnLastPState() {
    // The visitor may go back during the pouring or after the verdict, so both the furnace and the
    // poured drum are put away here, whichever is showing.
    Workshop().OpenPouringFurnace(false);
    Workshop().ReturnCancelInvoke();
    Workshop().OpenPouringDrum(false, false);
    ChangeState<SelectDrumMaterialPState>();
}

void CheckDrumSmeltPState::OnLeave(bool isShutdown) {
    EditingPState::OnLeave(isShutdown);
    // Workshop() dereferences the controller, which may already be gone when the state is left.
    if (owner->editDrumController) {
        Workshop().PouringCallback.RemoveAll(this);
    }
}

void EducatePState::OnInit(ZellFramework::IFsm<EditDrumProcedure>* fsm) {
    EditingPState::OnInit(fsm);
    // Set here and not in OnEnter, so that coming back to this state within the same state machine
    // does not count as a first time again.
    m_IsFirst = true;
}

void EducatePState::OnEnter() {
    EditingPState::OnEnter();
    SoundExtension::StopBGM();
    // These two are registered under the procedure and not under this state, so OnLeave has to
    // remove them by the procedure as well.
    Workshop().HitDrum.Add(owner.Get(), &EditDrumProcedure::OnHitDrum);
    Workshop().PolishDrum.Add(owner.Get(), &EditDrumProcedure::OnPolishDrum);
    Workshop().SetCameraOnOff(false);
    OpenPanelWithDrum();
    owner->ears.SetActive(false);
}

void EducatePState::OnPanelOpened(EditDrumPanel& panel) {
    panel.ClickSubmit.Add(this, [this] { owner->TellStory(Story::Tuned); });
    panel.ClickEducate.Add(this, &EducatePState::OnSelectEducate);
    panel.ClickTeach.Add(this, &EducatePState::OnTeach);
    panel.ShowEducatePanel(DrumUIData::Descriptions(owner->m_DrumUIInfo.educate), m_IsFirst);
}

void EducatePState::OnSelectEducate(int index) {
    m_Selection = index;
    // Ears and decorations are shown with the hammer, index 0, and hidden with the other tool.
    ShowPieces(index == kHammer);
    TakeTool();
    // The first time, the narration is held back while the teaching pages are up; OnTeach plays it
    // when they close.
    if (!m_IsFirst) {
        PlaySelectionSound(kFirstToolNarration + index);
    }
}

void EducatePState::OnTeach(bool isOn) {
    if (isOn) {
        // The tool is put away while the teaching pages are open, and TakeTool brings back the
        // selected one afterwards.
        Workshop().CloseHitExperience();
        return;
    }
    TakeTool();
    // Reads the flag and clears it in one step, so closing the pages a second time brings the tool
    // back without the narration.
    if (std::exchange(m_IsFirst, false)) {
        PlaySelectionSound(kFirstToolNarration + m_Selection);
    }
}

void EducatePState::TakeTool() const {
    Workshop().OpenHitExperience(m_Selection);
    Workshop().ShowHammerType(owner->curData->TypeId());
}

void EducatePState::ShowPieces(bool shown) const {
    owner->ears.SetActive(shown);
    owner->decorations.SetActive(shown);
}

void EducatePState::OnReturnLastPState() {
    // Skips the pouring state: a new casting starts from the choice of alloy.
    ChangeState<SelectDrumMaterialPState>();
}

void EducatePState::OnLeave(bool isShutdown) {
    EditingPState::OnLeave(isShutdown);
    if (isShutdown) {
        return; // The scene and its sounds are about to go.
    }
    Workshop().HitDrum.RemoveAll(owner.Get());
    Workshop().PolishDrum.RemoveAll(owner.Get());
    Workshop().CloseHitExperience();
    SoundExtension::PlayBGM(EditDrumProcedure::kMusic);
    // The last tool chosen may have left the pieces hidden, and later states would find them so.
    ShowPieces(true);
}

} // namespace GM
