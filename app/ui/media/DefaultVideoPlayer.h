#pragma once

#include "app/ui/media/BaseMediaPlayer.h"

namespace Engine {
class VideoPlayer;
} // namespace Engine

namespace Engine::UI {
class RawImage;
} // namespace Engine::UI

namespace GM {

/// Plays a video in "RawImage_Content". It is ready once the video plays, so it does not wait for Play.
class DefaultVideoPlayer final : public BaseMediaPlayer {
public:
    DefaultVideoPlayer() : BaseMediaPlayer(MultiMediaType::video) {}

    void Stop(bool force) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void InitPlayArea() override;
    void InitMainPlayer() override;
    [[nodiscard]] bool JudgePlayState() const override;
    void Unload() override;

private:
    Base::Ref<Engine::UI::RawImage> m_Content;
    Base::Ref<Engine::VideoPlayer> m_VideoPlayer;
};

} // namespace GM
