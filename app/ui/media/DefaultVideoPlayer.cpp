/*
 * Plays a video from an address into a RawImage. InitMainPlayer starts playback at once, and
 * OnFrame waits until the video runs and has a texture before it shows the picture and sets
 * m_MainPlayer. The engine player's Ended and Failed signals are passed on as the caller's update
 * and failure callbacks.
 */
#include "app/ui/media/DefaultVideoPlayer.h"

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace GM {

void DefaultVideoPlayer::OnCreate() {
    BaseMediaPlayer::OnCreate();
    m_Content = Owner().Require<Engine::UI::RawImage>("RawImage_Content");
    m_VideoPlayer = m_Content->Owner().GetOrAdd<Engine::VideoPlayer>();
    m_VideoPlayer->SetPlayOnEnable(false);
    m_VideoPlayer->Ended.Add(this, [this](Engine::VideoPlayer&) { ReportUpdate(); });
    m_VideoPlayer->Failed.Add(this, [this](Engine::VideoPlayer&, const std::string& reason) {
        Fail(MediaPlayError::LoadAssetFailure, "加载视频资源失败:" + reason);
    });
}

void DefaultVideoPlayer::Stop(bool /*force*/) {
    if (m_VideoPlayer) {
        // Read before Stop, which ends the playing; a video that was not playing is stopped
        // without a report.
        const bool wasPlaying = m_VideoPlayer->IsPlaying();
        m_VideoPlayer->Stop();
        if (wasPlaying) {
            ReportUpdate();
        }
    }
}

void DefaultVideoPlayer::Pause() {
    if (m_VideoPlayer->IsPlaying()) {
        m_VideoPlayer->Pause();
        ReportUpdate();
    }
}

void DefaultVideoPlayer::Resume() {
    // Continues only a paused video; one that was stopped stays so.
    if (m_VideoPlayer->IsPaused()) {
        m_VideoPlayer->Play();
        ReportUpdate();
    }
}

void DefaultVideoPlayer::InitPlayArea() {
    CoverPlayArea(m_Content->Rectangle());
}

void DefaultVideoPlayer::InitMainPlayer() {
    m_VideoPlayer->SetUrl(AssetName());
    m_VideoPlayer->Play();
}

bool DefaultVideoPlayer::JudgePlayState() const {
    // A video may run before its first texture is there, and does not count as playing until
    // OnFrame has set m_MainPlayer.
    return m_MainPlayer && m_VideoPlayer->IsPlaying();
}

void DefaultVideoPlayer::Unload() {
    // OnCreate finds m_Content before m_VideoPlayer, so this check covers both.
    if (m_VideoPlayer) {
        m_VideoPlayer->SetUrl("");
        m_VideoPlayer->SetTargetTexture(nullptr);
        m_Content->SetTexture(nullptr);
    }
}

void DefaultVideoPlayer::OnFrame() {
    if (!m_MainPlayer && m_VideoPlayer->IsPlaying() && m_VideoPlayer->TargetTexture()) {
        m_Content->SetTexture(m_VideoPlayer->TargetTexture());
        m_MainPlayer = m_VideoPlayer;
    }
    // Comes last, so Ready is reported in the frame that shows the picture. PlayOnReady changes
    // nothing here, as this class leaves Play empty.
    BaseMediaPlayer::OnFrame();
}

} // namespace GM
