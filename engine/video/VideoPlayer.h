#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

/// Plays a video (MP4, WebM or Ogg) into a texture, with its sound, in real time whatever the game's speed. The whole
/// file is fetched before it starts. Disabling the player or its object stops it.
///
/// Fields: url, playOnEnable, loop.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Each time the last picture has had its time; a player that does not loop has stopped by then.
    Base::Signal<VideoPlayer&> Ended;
    /// The file could not be fetched or decoded; the player has stopped.
    Base::Signal<VideoPlayer&, const std::string&> Failed;

    /// An http or https address, or the path of a file. Another one stops the player and drops the video.
    [[nodiscard]] const std::string& Url() const { return m_Url; }
    void SetUrl(std::string url);

    /// Whether it plays whenever it becomes active with an address. On by default.
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    [[nodiscard]] bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    /// Where the pictures go; it takes the video's size. The player makes one when it is given none.
    [[nodiscard]] const std::shared_ptr<Texture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { m_Target = std::move(target); }

    /// Starts fetching the file; the outcome comes in a later frame.
    void Prepare();
    [[nodiscard]] bool IsPrepared() const;

    /// Prepares if it must, and then plays; after Pause it goes on.
    void Play();
    void Pause();
    /// Rewinds. The last picture stays in the texture.
    void Stop();
    /// False while it is still preparing.
    [[nodiscard]] bool IsPlaying() const { return m_State == State::Playing && IsPrepared(); }
    [[nodiscard]] bool IsPaused() const { return m_State == State::Paused; }

    /// Seconds; the length is 0 until it is prepared.
    [[nodiscard]] double Time() const { return m_Time; }
    [[nodiscard]] double Length() const;

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Media;

    void FinishPreparing();
    void Advance();
    void Unload();

    std::string m_Url;
    bool m_PlayOnEnable = true;
    bool m_Loop = false;
    std::shared_ptr<Texture> m_Target;
    State m_State = State::Stopped;
    double m_Time = 0;
    std::unique_ptr<Media> m_Media;
};

} // namespace Engine
