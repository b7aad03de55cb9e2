#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"

namespace Engine {
class Texture;
class VideoPlayer;
} // namespace Engine

namespace GM {

/// A panel that plays a video behind others.
class BGVideoPlayer final : public BaseCanvasPanel {
public:
    /// What its player draws into; null when it has no player.
    [[nodiscard]] std::shared_ptr<Engine::Texture> GetBGTex() const;

protected:
    void OnCreate() override;

private:
    Base::Ref<Engine::VideoPlayer> m_VideoPlayer;
};

} // namespace GM
