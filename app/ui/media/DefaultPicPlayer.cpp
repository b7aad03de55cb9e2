/*
 * Loads a picture through the shared web request component and shows it in a RawImage. The answers
 * arrive as events that other requests raise too, so m_RequestId picks out the one this player
 * waits for. A decoded picture is sized and shown, and becomes m_MainPlayer, which the base class
 * turns into Ready on its next frame.
 */
#include "app/ui/media/DefaultPicPlayer.h"

#include "app/shell/services/GameFacade.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/host/EventComp.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {
namespace {

// The box a picture is fitted into, in width and height: one of 2560 x 1440 is shown at 1280 x
// 720.
constexpr Engine::Rect kLargest{0, 0, 1280, 720};
constexpr const char* kLoadFailed = "加载图片资源失败:";

} // namespace

void DefaultPicPlayer::OnCreate() {
    BaseMediaPlayer::OnCreate();
    m_Content = Owner().Require<Engine::UI::RawImage>("RawImage_Content");
}

void DefaultPicPlayer::OnEnter(const Base::UserData& userData) {
    BaseMediaPlayer::OnEnter(userData);
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestSuccess, this,
                                  &DefaultPicPlayer::OnWebRequestSuccess);
    GameFacade::Event()->Register(MsgEvent::WebRequest::WebRequestFailure, this,
                                  &DefaultPicPlayer::OnWebRequestFailure);
}

void DefaultPicPlayer::OnExit(bool isShutdown, const Base::UserData& userData) {
    // The event component can already be gone when the panel exits, in which case there is nothing
    // to unregister from.
    if (GameFacade::Event()) {
        GameFacade::Event()->UnRegisterAll(this);
    }
    BaseMediaPlayer::OnExit(isShutdown, userData);
}

void DefaultPicPlayer::InitPlayArea() {
    CoverPlayArea(m_Content->Rectangle());
}

void DefaultPicPlayer::InitMainPlayer() {
    m_RequestId = GameFacade::WebRequest()->AddWebRequest(AssetName(), Base::UserData(this));
}

bool DefaultPicPlayer::JudgePlayState() const {
    // A picture has no playback, so it counts as playing for as long as it is shown.
    return m_Content->GetTexture() != nullptr;
}

void DefaultPicPlayer::Unload() {
    // Forgets the request without cancelling it. Its answer may still arrive, but then matches no
    // id and is ignored.
    m_RequestId.reset();
    if (m_Content) {
        m_Content->SetTexture(nullptr);
    }
}

void DefaultPicPlayer::OnWebRequestSuccess(Base::Object* /*sender*/,
                                           const ZellFramework::WebRequestSuccessEventArgs& e) {
    // An empty m_RequestId differs from every serial number, so nothing is accepted after Unload.
    if (e.SerialId != m_RequestId) {
        return;
    }
    std::shared_ptr<Engine::Texture> picture;
    try {
        picture = std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(e.GetWebResponseBytes(), AssetName()));
    } catch (const Base::Error& error) {
        Fail(MediaPlayError::LoadAssetFailure, std::string(kLoadFailed) + error.what());
        return;
    }
    // Decoding refuses a picture with a side of 0, so the fit never meets one to complain of.
    ZellDebug::Log(Base::Format("{0}>>>>>{1}", picture->Width(), picture->Height()));
    picture->SetMipMaps(true);
    // Replaces the size InitPlayArea copied from the play area; the anchors, pivot and scale from
    // there stay. It has to come before the next line, which moves the picture away.
    m_Content->Rectangle().SetSize(Engine::UI::FitInside(kLargest, picture->Size()).Size());
    m_Content->SetTexture(std::move(picture));
    m_MainPlayer = m_Content;
}

void DefaultPicPlayer::OnWebRequestFailure(Base::Object* /*sender*/,
                                           const ZellFramework::WebRequestFailureEventArgs& e) {
    if (e.SerialId == m_RequestId) {
        Fail(MediaPlayError::LoadAssetFailure, kLoadFailed + e.ErrorMessage);
    }
}

} // namespace GM
