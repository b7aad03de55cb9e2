#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class WebView;
} // namespace Engine

/// What a visitor can see and touch on the screen at this moment.
///
/// A path is the tail of an object's path, such as "DrumStartPanel/SafeArea/Button_Start". After the first step,
/// "*N" is the Nth active child, from 0.
namespace Testing::Sight {

/// The active objects that the path fits.
[[nodiscard]] std::vector<Engine::SceneObject*> Matches(std::string_view path);

/// The first of them that shows: a UI rectangle must be on the screen and not faded out. Null when none does.
[[nodiscard]] Engine::SceneObject* FindVisible(std::string_view path);

/// Whether some visible text holds that text.
[[nodiscard]] bool ShowsText(std::string_view text);

/// A screen position at which a press would reach the object; none when it is covered, switched off or out of sight.
[[nodiscard]] std::optional<Engine::Vec2> PointOn(Engine::SceneObject& object);

/// Every button, toggle, slider and input field that a press would reach.
[[nodiscard]] std::vector<Engine::SceneObject*> ReachableControls();

/// Null when none shows.
[[nodiscard]] Engine::WebView* VisibleWebView();

/// The visible texts and controls, a line each: path, rectangle in pixels from the top left, and text.
[[nodiscard]] std::string Dump();

} // namespace Testing::Sight
