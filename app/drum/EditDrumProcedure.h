#pragma once

#include "app/drum/DrumUIData.h"
#include "app/drum/model/DrumPieces.h"
#include "app/drum/states/BaseEditDrumPState.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/shell/procedures/experience/ExperienceProcedure.h"
#include "app/shell/services/tables/DataRows.h"

namespace GM {

class ConfigLoad;

/// The steps of the story that is told between the editing states. The numbers are stored on the procedure machine.
enum class Story { Opening = 0, Choosing = 1, Moulded = 2, Cast = 3, Stamped = 4, Smelting = 5, Tuned = 6 };

/// The bronze-drum workshop, from its start panel to the home page. It holds the drum that its states work on:
///
///     Start, (1) Type, Size, Thickness, Decorate, Ear, Pattern, (2) Stamp, (4) Material, (5) Smelt, Educate,
///     (6) Named, Complete
///
/// where (n) is that step of the story. Each state's return button leads back along this line.
class EditDrumProcedure final : public ExperienceProcedure<EditDrumProcedure, DefaultEditDrumPState> {
public:
    using Picture = EditDrumController::Picture;

    /// The workshop's row of the "Scene" table.
    static constexpr int EditDrumSceneID = 1003;
    /// The row of the "BGM" table.
    static constexpr int kMusic = 1;
    /// Rows of the "Entity" table begin here, by option.
    static constexpr int kFirstDrumEntity = 10001;
    static constexpr int kFirstDecorateEntity = 20001;
    static constexpr int kFirstEarEntity = 30001;
    static constexpr int kFirstPreviewEntity = 40001;

    DrumUIData m_DrumUIInfo;
    Base::Ref<EditDrumController> editDrumController;
    std::shared_ptr<DrumData> curData;
    std::optional<DRDrum> curDrumDatatables;
    Base::Ref<BaseDrum> curDrum; ///< Null while no drum is shown.
    DrumPieces decorations;
    DrumPieces ears;
    Picture drumMainCapture;
    Picture drumStampCapture; ///< The stamp on the drum.
    Picture StampCapture;     ///< The stamp alone.

    void ReadTexts(ConfigLoad& load);

    /// Fetches a video ahead of its use, and logs how that went.
    static void LoadVideo(const std::string& videoName);

    /// A negative step is stored as 0.
    void SetStory(int step);
    [[nodiscard]] int GetStory() const;
    /// Stores the step and enters the story state.
    void TellStory(Story step);

    /// Puts the drum away and starts the story again, for the same visitor.
    void Restart();
    void ReturnHomeWeb();

    /// Finds the "Drum" row of curData, or logs that there is none.
    void LoadDrumDatatables();
    /// Makes a newly shown drum the current one, as curData describes it.
    void AdoptDrum(BaseDrum& drum);
    /// The drum, its pieces and any preview, shown or loading.
    void HideAllEntities();

    /// By its scale, so that it stays as it is. False when there is no drum.
    bool SetDrumOnOff(bool isShow) const;
    /// Applies curData to the scene.
    void UpdateDrum();
    /// These replace the pieces of that kind. A negative index changes nothing and gives false.
    bool SetCurDrumDecorate(int index);
    bool SetCurDrumEar(int index);
    void SetCurDrumPattern(int index);
    /// The shares of copper, tin and lead, from 0 to 1, on the drum and its pieces.
    void SetCurDrumMaterial(float c, float t, float p);

    void OnHitDrum(bool isOut) const;
    void OnPolishDrum() const;

    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void CreateUnitStates() override;
};

} // namespace GM
