#pragma once

#include "app/drum/states/EditingPState.h"

namespace GM {

/// The alloy and the temperature. The drum shows each change, and the shares must come to 100 before going on.
class SelectDrumMaterialPState final : public EditingPState {
public:
    void OnEnter() override;

private:
    /// Copper, tin and lead in percent, and degrees Celsius.
    using Melt = std::array<int, 4>;

    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void OnComfirmMaterial();
    void Tick();
    void Store(const Melt& melt) const;

    Melt m_Melt{};
    Melt m_MeltAtLastTick{};
};

/// The pouring, and the verdict on the alloy and the temperature.
class CheckDrumSmeltPState final : public EditingPState {
public:
    [[nodiscard]] static bool CastsWell(const DrumData& drum);

    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void OnComfirmSmelt();
};

/// Tuning, with the hammer or the polishing stone. The music rests, so that the drum can be heard.
class EducatePState final : public EditingPState {
public:
    void OnInit(ZellFramework::IFsm<EditDrumProcedure>* fsm) override;
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void OnSelectEducate(int index);
    void OnTeach(bool isOn);
    void TakeTool() const;
    void ShowPieces(bool shown) const;

    bool m_IsFirst = true; ///< Until the teaching pages have been read, in this visit to the workshop.
    int m_Selection = 0;
};

} // namespace GM
