/*
 * Downloads a sound over HTTP, decodes it and plays it through an AudioSource on the panel's own
 * object. InitMainPlayer starts the request, OnFrame polls it, and TakeClip turns the finished
 * body into a clip. Only then is m_MainPlayer set, which lets the base class report Ready and lets
 * Play work.
 */
#include "app/ui/media/DefaultAudioPlayer.h"

#include "app/shell/services/GameFacade.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

using ZellStage::Runtime::ZellUtilityExtension::ToTimeFormat;

void DefaultAudioPlayer::OnCreate() {
    BaseMediaPlayer::OnCreate();
    m_AudioSource = Owner().GetOrAdd<Engine::AudioSource>();
    m_AudioSource->SetPlayOnEnable(false);
    m_TotalTimeText = Owner().Require<Engine::UI::Text>("Text_TotalTime");
    m_TotalTimeText->SetText(ToTimeFormat(0));
    Owner().Require<Engine::UI::Text>("Text_CurrentTime")->SetText(ToTimeFormat(0));
    Owner().Require<Engine::UI::Scrollbar>("Scrollbar")->Show(0, 0);
}

void DefaultAudioPlayer::SetCurrentTime(float value) {
    m_AudioSource->SetTime(value);
    // Read back from the source, so that m_CurrentTime holds the time it really took.
    m_CurrentTime = m_AudioSource->Time();
}

void DefaultAudioPlayer::Play() {
    if (m_MainPlayer && !IsPlaying()) {
        m_AudioSource->Play();
        ReportUpdate();
    }
}

void DefaultAudioPlayer::Stop(bool /*force*/) {
    // OnExit can come here before OnCreate has found the source, hence the check; Unload has the
    // same one.
    if (m_AudioSource) {
        m_AudioSource->Stop();
    }
    m_CurrentTime = 0;
}

void DefaultAudioPlayer::Pause() {
    m_AudioSource->Pause();
}

void DefaultAudioPlayer::Resume() {
    m_AudioSource->UnPause();
}

void DefaultAudioPlayer::OnFrame() {
    if (IsPlaying()) {
        m_CurrentTime = m_AudioSource->Time();
    }
    if (m_AudioRequest && m_AudioRequest->Poll()) {
        // The member is emptied before TakeClip runs. A failure callback in there may call Init,
        // which stores a new request, and clearing afterwards would throw that one away. The old
        // request lives on as a temporary until the call returns.
        TakeClip(*std::exchange(m_AudioRequest, std::nullopt));
    }
    // Runs after the poll, so a sound decoded in this frame also becomes Ready in it.
    BaseMediaPlayer::OnFrame();
}

void DefaultAudioPlayer::InitMainPlayer() {
    m_AudioRequest = Engine::HttpRequest::Get(AssetName());
}

bool DefaultAudioPlayer::JudgePlayState() const {
    return m_MainPlayer && m_AudioSource->IsPlaying();
}

void DefaultAudioPlayer::Unload() {
    m_AudioRequest.reset();
    m_CurrentTime = 0;
    if (m_AudioSource) {
        m_AudioSource->SetClip(nullptr);
    }
}

void DefaultAudioPlayer::TakeClip(const Engine::HttpRequest& request) {
    if (request.Failed()) {
        ZellDebug::Log("加载音频失败:" + request.Error());
        ReportFailure(MediaPlayError::LoadAssetFailure, "加载音频资源失败");
        return;
    }
    try {
        m_AudioSource->SetClip(Engine::AudioClip::Decode(request.Body()));
    } catch (const Base::Error& error) {
        ReportFailure(MediaPlayError::InitPlayerFailure, std::string("初始化音播放器失败:") + error.what());
        return;
    }
    m_TotalLength = m_AudioSource->Clip()->Length();
    m_TotalTimeText->SetText(ToTimeFormat(m_TotalLength));
    // Left until the clip and its length are in place: after a failure it stays null, and the
    // player neither becomes Ready nor plays.
    m_MainPlayer = m_AudioSource;
}

} // namespace GM
