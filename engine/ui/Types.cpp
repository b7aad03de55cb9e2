/*
 * Tells the engine at start-up which UI components exist and how font files become Font objects. A
 * new component class has to be added to one of these lists.
 */
#include "engine/ui/Types.h"

#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUITypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<UI::RectTransform, UI::Canvas, UI::CanvasScaler, UI::CanvasGroup, UI::Mask,
                           UI::EventSystem>();
    // Derived types are listed beside their base, as RichText and WorldText are beside Text.
    TypeRegistry::Register<UI::Image, UI::RawImage, UI::Text, UI::RichText, UI::WorldText>();
    TypeRegistry::Register<UI::HorizontalLayout, UI::VerticalLayout, UI::GridLayout, UI::LayoutElement,
                           UI::ContentFitter, UI::AspectFitter>();
    TypeRegistry::Register<UI::Selectable, UI::Button, UI::Toggle, UI::Slider, UI::Scrollbar, UI::ScrollView,
                           UI::Dropdown, UI::InputField>();
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
        // One importer serves all three extensions. The file's bytes are moved into the font
        // rather than copied, so nothing may read them from the source afterwards.
        Assets::RegisterImporter(
            extension, [](ImportSource& source) { return std::make_shared<UI::Font>(std::move(source.bytes)); });
    }
}

} // namespace Engine
