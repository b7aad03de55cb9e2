#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "engine/ui/RawImage.h"

namespace GM {

/// Gives one of the panel's pictures its texture, and hides it when that is null.
inline void ShowPicture(BaseCanvasPanel& panel, Engine::UI::RawImage& image,
                        const std::shared_ptr<Engine::Texture>& texture) {
    texture ? panel.EnableUI(&image.Owner()) : panel.DisableUI(&image.Owner());
    image.SetTexture(texture);
}

} // namespace GM
