#pragma once

#include "app/drum/EditDrumProcedure.h"
#include "app/drum/panels/EditDrumPanel.h"

namespace GM {

/// Where the orbit camera stands: degrees round and down, the distance, and the point that it looks at; and how wide it
/// sees, in degrees (none is the scene's own).
struct DrumView {
    float angleH;
    float angleV;
    float distance;
    Engine::Vec3 pivot;
    std::optional<float> fieldOfView;
};

/// The whole drum, from a little above.
inline const DrumView kWholeDrumView{180, 30, 2.25F, {0, -0.26F, 0}};
/// Down onto the face, close. Wider than the scene's view, so that the widest face keeps its rim and figures clear of
/// the list and the text.
inline const DrumView kFiguresView{180, 45, 1.3F, {0, -0.05F, 0}, 70};
/// Close on the body, where the ears go, half way between two of their places: a loop seen from nearly in front reads
/// as a hook, and seen from aside it reads as a loop. Wider still: the largest drum, with stacked figures on its face,
/// would otherwise reach under the title and behind the panels on both sides.
inline const DrumView kEarsView{135, 25, 1.25F, {0, -0.25F, 0}, 78};

/// A step in which the visitor works on the drum through the editing panel, which it opens and closes.
class EditingPState : public BaseEditDrumPState {
public:
    /// An override calls this first.
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

protected:
    /// Wires the step's own handlers and shows its page. Exit and return are wired already.
    virtual void OnPanelOpened(EditDrumPanel& panel) = 0;
    virtual void OnReturnLastPState() = 0;

    void OpenPanel();
    /// With the drum: at once, or once the camera has glided to the view.
    void OpenPanelWithDrum(const std::optional<DrumView>& view = std::nullopt);

    /// Lets the visitor turn the camera between those pitches, and zoom between those distances.
    void FreeCamera(float maxPitch, float minPitch, float furthest, float nearest) const;

    Base::Ref<EditDrumPanel> m_Panel;
};

} // namespace GM
