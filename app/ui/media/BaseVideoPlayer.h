#pragma once

#include "base/Signal.h"
#include "base/UserData.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
} // namespace Engine

namespace Engine::UI {
class RawImage;
} // namespace Engine::UI

namespace GM {

/// What VideoComp pools and schedules. This one is inert: a real player overrides the operations, and keeps the state
/// of its buffering and its wish to play up to date.
class BaseVideoPlayer : public Engine::Component {
public:
    Base::Signal<> event_OnReset;
    Base::Signal<> event_OnRelease;

    /// Higher ones get a buffer channel first.
    [[nodiscard]] int PlayPriority() const { return m_PlayPriority; }
    [[nodiscard]] bool IsBuffering() const { return m_IsBuffering; }

    [[nodiscard]] const std::string& VideoPath() const { return m_VideoPath; }
    void SetVideoPath(std::string path) { m_VideoPath = std::move(path); }
    [[nodiscard]] bool IsPause() const { return m_IsPause; }
    void SetIsPause(bool paused) { m_IsPause = paused; }
    [[nodiscard]] bool WaitToPlay() const { return m_WaitToPlay; }
    void SetWaitToPlay(bool waits) { m_WaitToPlay = waits; }
    [[nodiscard]] bool IsBufferFinish() const { return m_IsBufferFinish; }
    void SetIsBufferFinish(bool finished) { m_IsBufferFinish = finished; }

    [[nodiscard]] virtual bool Mute() const { return m_Mute; }
    virtual void SetMute(bool mute) { m_Mute = mute; }
    /// What renders the video; null until there is one.
    [[nodiscard]] virtual Engine::Component* MainPlayer() const { return nullptr; }
    [[nodiscard]] virtual bool IsReady() const { return false; }
    [[nodiscard]] virtual bool IsPlaying() const { return false; }

    virtual void OnInit(const std::string& /*url*/) {}
    /// Where its pictures are to be shown.
    virtual void OnOwnerSetting(Engine::Renderer* /*render*/) {}
    virtual void OnOwnerSetting(Engine::UI::RawImage* /*ui*/) {}
    virtual void OnClose() {}
    /// Asks it to stop buffering, for the sake of a more important player.
    virtual void OnReleaseBufferChannel() {}
    /// Called at each refresh while it has no main player.
    virtual void OnReset() {}
    virtual void Play() {}
    virtual void Pause() {}
    virtual void Stop() {}
    virtual void Rewind() {}
    virtual void SetVolume(float /*value*/) {}
    virtual void SetPlayPriority(const Base::UserData& /*owner*/, int /*priority*/, bool /*canPlay*/) {}

protected:
    int m_PlayPriority = 0;
    bool m_IsBuffering = false;

private:
    std::string m_VideoPath;
    bool m_Mute = false;
    bool m_IsPause = false;
    bool m_WaitToPlay = false;
    bool m_IsBufferFinish = false;
};

} // namespace GM
