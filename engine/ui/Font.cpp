/*
 * Keeps the default font in a service, so that it is shared throughout the run. Until one is set,
 * Default gives a null pointer.
 */
#include "engine/ui/Font.h"

#include "engine/scene/Runtime.h"

namespace Engine::UI {

namespace {

struct DefaultFont final : Service {
    std::shared_ptr<Font> font;
};

} // namespace

void Font::SetDefault(std::shared_ptr<Font> font) {
    Use<DefaultFont>().font = std::move(font);
}

const std::shared_ptr<Font>& Font::Default() {
    return Use<DefaultFont>().font;
}

} // namespace Engine::UI
