/*
 * Declares the picture player, which listens for web request events between OnEnter and OnExit and
 * fills its RawImage when its own request is answered.
 */
#pragma once

#include "app/ui/media/BaseMediaPlayer.h"
#include "framework/resource/webrequest/IWebRequestManager.h"

namespace Engine::UI {
class RawImage;
} // namespace Engine::UI

namespace GM {

/// Shows a PNG or JPEG picture in "RawImage_Content", as large as fits into 1280 x 720.
class DefaultPicPlayer final : public BaseMediaPlayer {
public:
    DefaultPicPlayer() : BaseMediaPlayer(MultiMediaType::pic) {}

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

protected:
    void OnCreate() override;
    void InitPlayArea() override;
    void InitMainPlayer() override;
    [[nodiscard]] bool JudgePlayState() const override;
    void Unload() override;

private:
    void OnWebRequestSuccess(Base::Object* sender, const ZellFramework::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(Base::Object* sender, const ZellFramework::WebRequestFailureEventArgs& e);

    // Null until OnCreate has run; Unload allows for that.
    Base::Ref<Engine::UI::RawImage> m_Content;
    // Serial number of the latest request, set by InitMainPlayer and emptied by Unload. Both event
    // handlers compare against it.
    std::optional<int> m_RequestId;
};

} // namespace GM
