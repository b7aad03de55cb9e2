#pragma once

#include <string>

/// A short notice near the bottom of the screen, above everything, the web view included. It takes no input.
namespace Engine::Toast {

/// Real seconds for which one stays.
inline constexpr float kSeconds = 3.5F;

/// Replaces the one that is showing, and is logged too. It uses the default font.
void Show(const std::string& text);

} // namespace Engine::Toast
