#include "app/ui/panels/BGVideoPlayer.h"

#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace GM {

std::shared_ptr<Engine::Texture> BGVideoPlayer::GetBGTex() const {
    return m_VideoPlayer ? m_VideoPlayer->TargetTexture() : nullptr;
}

void BGVideoPlayer::OnCreate() {
    m_VideoPlayer = Owner().FindInChildren<Engine::VideoPlayer>();
    if (!m_VideoPlayer) {
        return;
    }
    // A template cannot name a texture that exists only at run time.
    if (!m_VideoPlayer->TargetTexture()) {
        m_VideoPlayer->SetTargetTexture(std::make_shared<Engine::Texture>());
    }
    if (auto* screen = m_VideoPlayer->Owner().Get<Engine::UI::RawImage>()) {
        screen->SetTexture(GetBGTex());
    }
}

} // namespace GM
