#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine::UI {
class ScrollView;
} // namespace Engine::UI

namespace GM {

enum class HorVerDir { Hor, Ver };

/// Moves the scroll view beside it at a steady pace, as a narration is read. With `inversion` it runs from the top
/// down, or from right to left.
class ScrollTextTool final : public Engine::Component {
public:
    /// Still, at the start.
    void Init();

    /// From the start, after the delay, at the speed that was last set.
    void Play();
    /// Runs through in `playTime` less `endTime`, or in `playTime` if that leaves nothing. Seconds of game time.
    void Play(float playTime, float delayToStart, float endTime);

    /// Also holds beyond the end of the delay.
    void Pause();
    void Resume();

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Routine StartAfterDelay();
    [[nodiscard]] Engine::UI::Axis Axis() const;
    void Rewind();

    HorVerDir m_MoveDir = HorVerDir::Hor;
    float m_ScrollSpeed = 0.3F; ///< Whole lengths a second, just now.
    bool m_Inversion = false;
    bool m_Loop = false;
    float m_StartTime = 0;

    Base::Ref<Engine::UI::ScrollView> m_ScrollView;
    float m_SettingSpeed = 0;
    bool m_Paused = false;
    Engine::RoutineHandle m_Delay;
};

} // namespace GM
