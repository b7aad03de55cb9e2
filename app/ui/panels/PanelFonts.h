#pragma once

#include "framework/presentation/host/ui/UIComp.h"

namespace GM {

/// The fonts that panels get by the tags of their texts. It sits beside the UI component, so a restart begins afresh.
class PanelFonts final : public Engine::Component {
public:
    /// Throws when the framework is not running.
    [[nodiscard]] static PanelFonts& Get();

    /// A text for which nothing is registered keeps the font of its template.
    void ApplyTo(Engine::SceneObject& panel) const;

    std::shared_ptr<Engine::UI::Font> mainFont;
    std::shared_ptr<Engine::UI::Font> defaultRichFont;
    ZellStage::Runtime::UIComp::FontTable richFonts;
};

} // namespace GM
