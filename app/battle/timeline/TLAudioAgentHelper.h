#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace GM {

/// Sounds one audio clip of a timeline in the timeline's place, so that it follows every seek, pause and resume.
/// Points are seconds on the timeline. Without a clip it does nothing.
class TLAudioAgentHelper final : public Engine::Component {
public:
    /// `clipStart` is how far into the sound the span begins.
    void Init(std::shared_ptr<Engine::AudioClip> clip, double tlStart, double tlEnd, double clipStart);

    /// Also rewinds to the start of the span.
    void Stop();

    /// These two act when the point is in the span, its end included.
    void Pause(double point);
    void Resume(double point);

    /// Seeks to the point, or to the start of a span that is still ahead. Past the span it does nothing.
    void SetTime(double point);

    /// Sounds while the time is in the span, its end excluded.
    void OnUpdate(double tlCurTime);

private:
    void OnCreate() override;
    [[nodiscard]] bool HasClip() const;

    Base::Ref<Engine::AudioSource> source;
    double tl_Start = 0;
    double tl_End = 0;
    double clip_Start = 0;
};

} // namespace GM
