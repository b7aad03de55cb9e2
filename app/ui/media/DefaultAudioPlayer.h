#pragma once

#include "app/ui/media/BaseMediaPlayer.h"
#include "engine/net/HttpRequest.h"

namespace Engine {
class AudioSource;
} // namespace Engine

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace GM {

/// Downloads a sound and plays it. It shows the length in "Text_TotalTime"; "Text_CurrentTime" and "Scrollbar" stay
/// at the start.
class DefaultAudioPlayer final : public BaseMediaPlayer {
public:
    DefaultAudioPlayer() : BaseMediaPlayer(MultiMediaType::audio) {}

    void SetCurrentTime(float value) override;
    void Play() override;
    void Stop(bool force) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void InitPlayArea() override {}
    void InitMainPlayer() override;
    [[nodiscard]] bool JudgePlayState() const override;
    void Unload() override;

private:
    void TakeClip(const Engine::HttpRequest& request);

    Base::Ref<Engine::UI::Text> m_TotalTimeText;
    Base::Ref<Engine::AudioSource> m_AudioSource;
    std::optional<Engine::HttpRequest> m_AudioRequest;
};

} // namespace GM
