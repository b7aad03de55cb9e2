#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <optional>

namespace GM {

/// Beside an opaque rectangle of a panel, such as a card: labels in the scene that HiddenWhenCovered keeps are hidden
/// whole while any part of them is under it, so that no scrap of one shows round the card's edge. Main thread only.
class WorldLabelCover final : public Engine::Component {
public:
    /// In screen pixels from the bottom left; none while it is inactive, disabled or faded out.
    [[nodiscard]] std::optional<Engine::Rect> CoveredRect();
};

/// Beside a label in the scene, such as a hotspot's marker: while any part of what its children draw is under a
/// WorldLabelCover, as the main camera sees it, their renderers, texts and its own colliders are off, so that it can
/// be neither seen nor touched; they are on again once it is clear. It looks after the frame's moves.
class HiddenWhenCovered final : public Engine::Component {
public:
    [[nodiscard]] bool IsCovered() const { return m_Covered; }

    /// Round what its children draw now, shown or not, in screen pixels from the bottom left; empty when it is
    /// behind the camera or there is no main camera.
    [[nodiscard]] Engine::Rect ScreenBox();

private:
    void OnLateFrame() override;
    void OnDisable() override { Cover(false); }
    void Cover(bool covered);

    bool m_Covered = false;
};

} // namespace GM
