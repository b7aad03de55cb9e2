#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {
class Font;
} // namespace Engine::UI

namespace GM {

class EditDrumPanel;

/// For whoever lays out the editing panel: in a scene that holds one, steps through its first seven pages by the
/// panel's own submit and return buttons, with no procedure behind it.
class TestUIManager final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowPanel();
    void SetShown(bool shown) const;

    std::shared_ptr<Engine::UI::Font> m_TextFont; ///< Optional; for every text of the panel.
    Base::Ref<EditDrumPanel> m_DrumPanel;
    int m_PanelIndex = 0; ///< Outside 0 to 6, no page shows.
};

} // namespace GM
