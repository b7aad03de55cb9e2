/*
 * Turns slider fractions into whole percentages and degrees and reports them by signal. Each gauge
 * keeps the accepted number in `value`, and the total and the reports are made from these numbers,
 * not from slider positions. Bind must come before Init, which needs the sliders and labels that
 * it finds. The total gauge is only written to and has no handler.
 */
#include "app/drum/panels/AlloyPage.h"

#include "app/ui/entity/EntityData.h"
#include "base/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace GM {

using namespace Engine;

void AlloyPage::Gauge::Bind(const SceneObject& holder, std::string_view sliderPath) {
    slider = holder.Require<UI::Slider>(sliderPath);
    label = holder.Require<UI::Text>("lbValue");
}

void AlloyPage::Gauge::ShowPercent(int percent) {
    value = percent;
    // Without notification, or setting the slider would call OnShareMoved again from within it.
    slider->SetValueWithoutNotify(static_cast<float>(percent) * 0.01F);
    label->SetText(Base::Format("{0}%", percent));
}

void AlloyPage::Bind(const SceneObject& page) {
    constexpr std::string_view kMetals[] = {"Copper", "Tin", "Plumbum"};
    for (std::size_t i = 0; i < m_Shares.size(); ++i) {
        Gauge& share = m_Shares[i];
        share.Bind(page.Require(Base::Format("Scroll View/Viewport/Btns/{0}/on/mask", kMetals[i])), "Slider");
        share.slider->ValueChanged.Add(this, [this, &share](float fraction) { OnShareMoved(share, fraction); });
    }
    m_Total.Bind(page.Require("Scroll View/CountSlider"), "");
    m_Temperature.Bind(page.Require("Scroll View/Temperature/on/mask"), "Slider");
    m_Temperature.slider->ValueChanged.Add(this, &AlloyPage::OnTemperatureMoved);
}

void AlloyPage::Init(const DrumData& drum) {
    m_Shares[0].ShowPercent(drum.CopperValue);
    m_Shares[1].ShowPercent(drum.TinValue);
    m_Shares[2].ShowPercent(drum.PlumbumValue);
    ReportShares();
    m_Temperature.slider->SetValueWithoutNotify(0);
    // Called by hand because the line above raises nothing; it sets the label and reports 1000.
    OnTemperatureMoved(0);
}

void AlloyPage::OnShareMoved(Gauge& share, float fraction) {
    // In single precision, where a whole percentage times 0.01 comes back as itself.
    const int percent = static_cast<int>(std::ceil(fraction * 100.0F));
    // The share's old value is taken out before the new one is counted. With 80, 15 and 5, moving
    // tin to 0.17 gives 100 - 15 + 17 = 102, which is refused.
    const bool fits = Total() - share.value + percent <= 100;
    // On refusal the old value is written again, since the drag has already moved the slider.
    share.ShowPercent(fits ? percent : share.value);
    if (fits) {
        ReportShares();
    }
}

void AlloyPage::ReportShares() {
    m_Total.ShowPercent(Total());
    MaterialChange.Raise(m_Shares[0].value, m_Shares[1].value, m_Shares[2].value);
}

void AlloyPage::OnTemperatureMoved(float fraction) {
    // Rounds up to a whole degree: 0.5 gives 1000 + 150 = 1150, and a slight move off zero gives
    // 1001.
    m_Temperature.value = kCoolest + static_cast<int>(std::ceil(fraction * (kHottest - kCoolest)));
    m_Temperature.label->SetText(Base::Format("{0}°C", m_Temperature.value));
    MaterialTemperatureChange.Raise(m_Temperature.value);
}

} // namespace GM
