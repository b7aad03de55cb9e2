/*
 * Fetches a video, decodes it and keeps pictures and sound in step. Prepare only creates m_Media
 * and starts a web request; OnFrame then calls FinishPreparing until the tracks are there, and
 * Advance on frames where the video plays. Play changes little more than m_State, and OnFrame acts
 * on it. A Base::Error from either step ends in Unload and then Failed. While m_State is Playing,
 * m_Media is set.
 */
#include "engine/video/VideoPlayer.h"

#include "base/File.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoReader.h"

namespace Engine {

/// Exists from Prepare on; the video is ready once it has pictures.
struct VideoPlayer::Media {
    std::optional<HttpRequest> request;
    std::shared_ptr<const MediaTrack> pictures;
    /// Only between the start of playing and the next rewind.
    std::optional<VideoReader> reader;
    /// On a child object; null for a silent video.
    Base::Ref<AudioSource> sound;
};

// Both are defaulted here because unique_ptr needs the complete Media to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url != m_Url) {
        Unload();
        m_Url = std::move(url);
    }
}

void VideoPlayer::Prepare() {
    if (!m_Media) {
        m_Media = std::make_unique<Media>();
        if (IsWebAddress(m_Url)) {
            m_Media->request = HttpRequest::Get(m_Url);
        }
    }
}

bool VideoPlayer::IsPrepared() const {
    return m_Media && m_Media->pictures;
}

void VideoPlayer::Play() {
    Prepare();
    m_State = State::Playing;
}

void VideoPlayer::Pause() {
    if (m_State == State::Playing) {
        m_State = State::Paused;
        // No null check on m_Media: Play prepares before it sets Playing, and Unload stops before
        // it drops m_Media.
        if (m_Media->sound) {
            m_Media->sound->Pause();
        }
    }
}

void VideoPlayer::Stop() {
    m_State = State::Stopped;
    m_Time = 0;
    if (m_Media) {
        m_Media->reader.reset();
        if (m_Media->sound) {
            m_Media->sound->Stop();
        }
    }
}

double VideoPlayer::Length() const {
    return IsPrepared() ? m_Media->pictures->Length() : 0;
}

void VideoPlayer::DeclareFields(Base::Fields& fields) {
    // The fields work on a copy, so that a changed address goes through SetUrl and unloads the old
    // video; an unchanged one does nothing.
    std::string url = m_Url;
    fields("url", url);
    fields("playOnEnable", m_PlayOnEnable);
    fields("loop", m_Loop);
    SetUrl(std::move(url));
}

void VideoPlayer::OnEnable() {
    if (m_PlayOnEnable && !m_Url.empty()) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    Unload();
}

void VideoPlayer::OnFrame() {
    try {
        // Runs whatever the state, so a video also gets prepared while stopped or paused.
        if (m_Media && !IsPrepared()) {
            FinishPreparing();
        }
        if (IsPlaying()) {
            Advance();
        }
    } catch (const Base::Error& error) {
        // Unloads before raising, so a handler finds a stopped player and may give it another
        // address.
        Unload();
        Failed.Raise(*this, m_Url + ": " + error.what());
        return;
    }
    if (IsPlaying() && m_Time >= Length()) {
        // Looping starts again at 0 and drops the overshoot: with a length of 10, a time of 10.02
        // does not carry 0.02 over.
        Stop();
        if (m_Loop) {
            Play();
        }
        Ended.Raise(*this);
    }
}

void VideoPlayer::FinishPreparing() {
    std::optional<HttpRequest>& request = m_Media->request;
    if (request && !request->Poll()) {
        return;
    }
    if (request && request->Failed()) {
        throw Base::Error(request->Error());
    }
    // A local file is read at once, within this frame; `local` stays empty for a request.
    const Base::Bytes local = request ? Base::Bytes() : Base::File::ReadAll(m_Url);
    const Base::Bytes& file = request ? request->Body() : local;
    m_Media->pictures = MediaTrack::Read(file, TrackKind::Picture);
    if (!m_Media->pictures) {
        throw Base::Error("the file holds no pictures");
    }
    if (auto sound = MediaTrack::Read(file, TrackKind::Sound)) {
        m_Media->sound = SceneObject::Create("Sound", &Owner())->Add<AudioSource>();
        // The sound must wait for Advance, which starts it together with the reader.
        m_Media->sound->SetPlayOnEnable(false);
        m_Media->sound->SetClip(std::make_shared<AudioClip>(std::move(sound)));
    }
    // Released last, because `file` may refer to the body it holds.
    request.reset();
}

void VideoPlayer::Advance() {
    AudioSource* sound = m_Media->sound;
    if (!m_Media->reader) {
        m_Media->reader.emplace(m_Media->pictures);
        if (sound != nullptr) {
            sound->Play();
        }
    } else if (sound != nullptr && (sound->IsPlaying() || sound->IsPaused())) {
        // The pictures follow the sound, whose clock is the sound card's.
        sound->UnPause();
        // Once the sound has ended, the branch below carries on from this time: with 9.8 seconds
        // of sound and 10 of pictures, frame times make up the last 0.2.
        m_Time = sound->Time();
    } else {
        m_Time += Engine::Time::RealDelta();
    }
    if (!m_Target) {
        m_Target = std::make_shared<Texture>();
    }
    m_Media->reader->Show(m_Time, *m_Target);
}

void VideoPlayer::Unload() {
    Stop();
    if (m_Media && m_Media->sound) {
        Destroy(&m_Media->sound->Owner());
    }
    m_Media.reset();
}

} // namespace Engine
