/*
 * Makes a background cover its parent undistorted, if the mode asks for it, by giving the
 * picture's proportions to a fitter.
 */
#include "app/ui/widgets/BgPanelTool.h"

#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"

namespace GM {

void BgPanelTool::OnCreate() {
    if (m_BgMode != BgMode::等比裁切) {
        return;
    }
    const auto& picture = Owner().Require<Engine::UI::Image>()->Sprite();
    if (!picture) {
        throw Base::Error("'" + Owner().Path() + "' has no picture to take its shape from");
    }
    auto* fitter = Owner().GetOrAdd<Engine::UI::AspectFitter>();
    fitter->SetMode(Engine::UI::AspectMode::EnvelopeParent);
    // 1920 by 1080 gives about 1.78; dividing whole numbers would give 1.
    fitter->SetRatio(static_cast<float>(picture->Width()) / static_cast<float>(picture->Height()));
}

} // namespace GM
