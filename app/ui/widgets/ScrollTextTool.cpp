/*
 * Scrolls a view by adding speed times frame time to its normalized position, which runs from 0 to
 * 1, or back when inverted. m_ScrollSpeed is the speed in force, with 0 for standing still;
 * m_SettingSpeed is the one that Resume restores.
 */
#include "app/ui/widgets/ScrollTextTool.h"

#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

namespace GM {

void ScrollTextTool::Init() {
    m_Delay.Stop();
    m_ScrollSpeed = 0;
    Rewind();
}

void ScrollTextTool::Play() {
    // A delay left from an earlier Play would otherwise start the scrolling too soon.
    m_Delay.Stop();
    m_Paused = false;
    m_ScrollSpeed = 0;
    m_Delay = StartRoutine(StartAfterDelay());
}

void ScrollTextTool::Play(float playTime, float delayToStart, float endTime) {
    // 12 with an end time of 2 leaves 10 seconds, a speed of 0.1; 2 with an end time of 3 stays 2,
    // a speed of 0.5.
    const float seconds = playTime > endTime ? playTime - endTime : playTime;
    m_StartTime = delayToStart;
    m_SettingSpeed = seconds > 0 ? 1 / seconds : 0;
    Play();
}

void ScrollTextTool::Pause() {
    m_Paused = true;
    m_ScrollSpeed = 0;
}

void ScrollTextTool::Resume() {
    m_Paused = false;
    m_ScrollSpeed = m_SettingSpeed;
}

void ScrollTextTool::DeclareFields(Base::Fields& fields) {
    fields("moveDir", m_MoveDir);
    fields("scrollSpeed", m_ScrollSpeed);
    fields("inversion", m_Inversion);
    fields("loop", m_Loop);
    fields("startTime", m_StartTime);
}

void ScrollTextTool::OnCreate() {
    // Kept aside because Play and Pause set m_ScrollSpeed to 0.
    m_SettingSpeed = m_ScrollSpeed;
    m_ScrollView = Owner().Require<Engine::UI::ScrollView>();
}

void ScrollTextTool::OnFrame() {
    if (!m_ScrollView || m_ScrollSpeed == 0) {
        return;
    }
    if (const float position = m_ScrollView->NormalizedPosition()[Axis()]; m_Inversion ? position < 0 : position > 1) {
        if (!m_Loop) {
            return;
        }
        Rewind();
    }
    const float step = m_ScrollSpeed * Engine::Time::Delta() * (m_Inversion ? -1.0F : 1.0F);
    m_ScrollView->SetNormalizedPosition(Axis(), m_ScrollView->NormalizedPosition()[Axis()] + step);
}

Engine::Routine ScrollTextTool::StartAfterDelay() {
    co_await Engine::EndOfFrame();
    Rewind();
    co_await Engine::Seconds(m_StartTime);
    // After a Pause during the delay the view stays at the start until Resume is called.
    if (!m_Paused) {
        Resume();
    }
}

Engine::UI::Axis ScrollTextTool::Axis() const {
    return m_MoveDir == HorVerDir::Hor ? Engine::UI::kAxisX : Engine::UI::kAxisY;
}

void ScrollTextTool::Rewind() {
    m_ScrollView->SetNormalizedPosition(Axis(), m_Inversion ? 1 : 0);
}

} // namespace GM
