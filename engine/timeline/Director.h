#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/timeline/Timeline.h"

namespace Engine {

class Evaluation;

enum class PlayState { Stopped, Playing, Paused };

/// Plays a timeline once, in game time, and stops at its end or when it is disabled. Any of this may be called from
/// the timeline's own behaviours. Fields: `timeline`, `playOnStart`.
class Director final : public Component {
public:
    /// Raised inside the call that stops it, unless it was stopped already. Not when it is disabled or destroyed: a
    /// scene that goes away must not pass for a timeline that has ended.
    Base::Signal<Director&> Stopped;

    void DeclareFields(Base::Fields& fields) override;

    /// Null when it has none.
    [[nodiscard]] Timeline* GetTimeline() const { return m_Timeline.get(); }
    void SetPlayOnStart(bool play) { m_PlayOnStart = play; }

    [[nodiscard]] PlayState State() const { return m_State; }

    /// When stopped: takes the mute flags as they are now and poses the scene at Time() before it returns. The first
    /// frame then evaluates that very time. When paused, it resumes.
    void Play();
    /// Neither does anything to a stopped director.
    void Pause();
    void Resume();
    /// Puts back what the animation tracks changed, and rewinds.
    void Stop();

    /// In seconds, never below 0. A time that is set while stopped holds for the next Play.
    [[nodiscard]] double Time() const { return m_Time; }
    void SetTime(double seconds);

    /// The object that a timeline means by a path: from the director's own, or with a leading "/" from the roots of
    /// its scene. Null when there is none.
    [[nodiscard]] SceneObject* Resolve(std::string_view path) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetRunning(PlayState state);
    bool EndPlay();
    void Step(float seconds);

    std::shared_ptr<Timeline> m_Timeline;
    bool m_PlayOnStart = false;

    std::shared_ptr<Evaluation> m_Evaluation; ///< Null while stopped.
    PlayState m_State = PlayState::Stopped;
    double m_Time = 0;
    bool m_IsFirstFrame = false;
};

} // namespace Engine
