/*
 * Chooses a font for each text of a panel by its tag, from two tables: plain texts use the UI
 * component's, rich texts the one held here. Get creates the component on first use, on the UI
 * component's own object, where ApplyTo finds the plain table.
 */
#include "app/ui/panels/PanelFonts.h"

#include "app/shell/services/GameFacade.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

using Engine::UI::Font;
using ZellStage::Runtime::UIComp;

std::shared_ptr<Font> Lookup(const UIComp::FontTable& fonts, std::string_view tag, std::shared_ptr<Font> otherwise) {
    const auto found = fonts.find(tag);
    if (found != fonts.end()) {
        return found->second;
    }
    return otherwise;
}

} // namespace

PanelFonts& PanelFonts::Get() {
    const UIComp* ui = GameFacade::UI();
    if (ui == nullptr) {
        throw Base::Error("Panels have no fonts while there is no UI component.");
    }
    return *ui->Owner().GetOrAdd<PanelFonts>();
}

void PanelFonts::ApplyTo(Engine::SceneObject& panel) const {
    const UIComp::FontTable& plainFonts = Owner().Require<UIComp>()->Fonts();
    for (auto* text : panel.FindAllInChildren<Engine::UI::Text>(Engine::Search::IncludeInactive)) {
        const std::string& tag = text->Owner().Tag();
        const bool rich = dynamic_cast<Engine::UI::RichText*>(text) != nullptr;
        // An entry for the tag wins. Failing that, a rich text gets the default rich font, an
        // untagged plain one mainFont, and a plain one with another tag the "Font1" entry.
        const std::shared_ptr<Font> font =
            rich ? Lookup(richFonts, tag, defaultRichFont)
                 : Lookup(plainFonts, tag, tag == "Untagged" ? mainFont : Lookup(plainFonts, "Font1", nullptr));
        if (font) {
            text->SetFont(font);
        }
    }
}

} // namespace GM
