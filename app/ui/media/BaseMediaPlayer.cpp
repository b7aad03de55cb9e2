/*
 * Takes a media player through one load at a time. Init drops the old media, keeps the new
 * parameters and callbacks and lets the subclass start loading; OnFrame then waits for
 * m_MainPlayer to be filled, turns the state to Ready and may start playback. m_Loading marks the
 * time between the two. Results and errors reach the caller through ReportUpdate and
 * ReportFailure.
 */
#include "app/ui/media/BaseMediaPlayer.h"

#include "app/shell/services/GameFacade.h"
#include "engine/ui/RectTransform.h"

namespace GM {

void BaseMediaPlayer::Init(std::shared_ptr<const MediaPlayParams> mediaPlayParams,
                           std::shared_ptr<const MediaPlayCallbacks> playCallbacks) {
    Forget();
    // With either pointer missing there is no complete new pair to report through, so this error
    // shows only in CurrentState and the log. Later failures in Init go through Fail.
    if (!mediaPlayParams || !playCallbacks) {
        ZellDebug::LogError(mediaPlayParams ? "传参 多媒体播放回调函数集合为null" : "传参 多媒体播放配置数据为null");
        m_CurrentState = MediaPlayState::Error;
        return;
    }
    m_MediaPlayParams = std::move(mediaPlayParams);
    m_PlayCallbacks = std::move(playCallbacks);
    if (!m_MediaPlayParams->PlayArea) {
        ZellDebug::LogError("多媒体播放区域为空");
        Fail(MediaPlayError::InitPlayAreaFailure, "播放区域为null");
        return;
    }
    InitPlayArea();
    if (AssetName().empty()) {
        ZellDebug::LogError("多媒体播放资源名称为空");
        Fail(MediaPlayError::InitPlayerFailure, "多媒体播放资源名称为空");
        return;
    }
    try {
        InitMainPlayer();
    } catch (const std::exception& error) {
        Fail(MediaPlayError::InitPlayerFailure, std::string("初始化主播放器失败:") + error.what());
        return;
    }
    // Set last, so that OnFrame ignores a load that ended in one of the returns above.
    m_Loading = true;
}

void BaseMediaPlayer::OnCreate() {
    BaseCanvasPanel::OnCreate();
    m_FadeInTime = 0;
    m_FadeOutTime = 0;
}

bool BaseMediaPlayer::UpdateMedia(const std::string& /*assetName*/, const Base::UserData& /*data*/) {
    ZellDebug::Log("更新播放器状态");
    return false;
}

void BaseMediaPlayer::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    // Stop comes before Forget, while the media is still loaded and a subclass can tell that it
    // was playing.
    Stop(true);
    Forget();
}

void BaseMediaPlayer::CoverPlayArea(Engine::UI::RectTransform& rectangle) const {
    const Engine::UI::RectTransform& area = *m_MediaPlayParams->PlayArea;
    ZellDebug::Log(Base::Format("区域;({0:F2}, {1:F2})", area.SizeDelta().x, area.SizeDelta().y));
    rectangle.Owner().SetLocalScale(area.Owner().LocalScale());
    rectangle.SetAnchors(area.AnchorMin(), area.AnchorMax());
    rectangle.SetPivot(area.Pivot());
    rectangle.SetSizeDelta(area.SizeDelta());
    rectangle.SetAnchoredPosition(area.AnchoredPosition());
}

// A callback may call Init, so these two hold on to what they pass it.

void BaseMediaPlayer::ReportUpdate() {
    // Null until Init has accepted parameters, so a player that exits before that reports nothing.
    // The callbacks are stored together with the parameters, so one check covers both.
    if (const auto params = m_MediaPlayParams) {
        m_PlayCallbacks->MediaPlayUpdateCallback(this, params->UserData);
    }
}

void BaseMediaPlayer::Fail(MediaPlayError error, const std::string& message) {
    m_CurrentState = MediaPlayState::Error;
    ReportFailure(error, message);
}

void BaseMediaPlayer::ReportFailure(MediaPlayError error, const std::string& message) {
    // Cleared before the callback: if that calls Init, the flag the new load sets must survive.
    m_Loading = false;
    const auto params = m_MediaPlayParams;
    m_PlayCallbacks->MediaPlayFailureCallback(error, message, params->UserData);
}

void BaseMediaPlayer::OnFrame() {
    if (!m_Loading || !m_MainPlayer) {
        return;
    }
    m_Loading = false;
    m_CurrentState = MediaPlayState::Ready;
    ReportUpdate();
    // The callback may have called Init or closed the panel. Both go through Forget, which leaves
    // None here, and Play must not then run for media that is gone.
    if (m_CurrentState == MediaPlayState::Ready && m_MediaPlayParams->PlayOnReady) {
        Play();
    }
}

// Leaves the parameters and callbacks in place; the next accepted Init replaces them.
void BaseMediaPlayer::Forget() {
    m_Loading = false;
    Unload();
    m_MainPlayer = nullptr;
    m_TotalLength = 0;
    m_CurrentState = MediaPlayState::None;
}

} // namespace GM
