#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Slider;
class Text;
} // namespace Engine::UI

namespace GM {

class DrumData;

/// The sliders of the editing panel's alloy page: copper, tin and lead in whole percent, their total, and the
/// temperature. A move that would take the total past 100 is refused.
class AlloyPage final : public Base::Object {
public:
    /// The ends of the temperature slider, in degrees Celsius.
    static constexpr int kCoolest = 1000;
    static constexpr int kHottest = 1300;

    /// Copper, tin and lead, after each move that is accepted.
    Base::Signal<int, int, int> MaterialChange;
    Base::Signal<int> MaterialTemperatureChange;

    void Bind(const Engine::SceneObject& page);
    /// Takes the drum's shares and the lowest temperature, and reports both.
    void Init(const DrumData& drum);

private:
    struct Gauge {
        Base::Ref<Engine::UI::Slider> slider;
        Base::Ref<Engine::UI::Text> label;
        int value = 0;

        void Bind(const Engine::SceneObject& holder, std::string_view sliderPath);
        void ShowPercent(int percent);
    };

    [[nodiscard]] int Total() const { return m_Shares[0].value + m_Shares[1].value + m_Shares[2].value; }
    void OnShareMoved(Gauge& share, float fraction);
    void OnTemperatureMoved(float fraction);
    void ReportShares();

    std::array<Gauge, 3> m_Shares;
    Gauge m_Total;
    Gauge m_Temperature;
};

} // namespace GM
