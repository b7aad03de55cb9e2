/*
 * Puts WebView into the type registry when RegisterWebTypes is called.
 */
#include "engine/web/Types.h"

#include "engine/web/WebView.h"

namespace Engine {

void RegisterWebTypes() {
    Base::TypeRegistry::Register<WebView>();
}

} // namespace Engine
