#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Texture;
} // namespace Engine

/// Pictures of what cameras see, without overlay canvases. Failures throw unless it says otherwise. Main thread only.
/// A photo is saved as "[Photos]/<date>/IMG_<date>_<time>.png" beside the app's data folder.
namespace ZellStage::Runtime::ZellTools::CameraTool {

using CaptureCallback = Base::Delegate<void(const std::shared_ptr<Engine::Texture>&)>;

/// At the rectangle's size. The form that returns the picture gives null for a failure.
void ScreenCapture(Engine::Camera& camera, const Engine::Rect& rect, const CaptureCallback& callback);
[[nodiscard]] std::shared_ptr<Engine::Texture> ScreenCapture(Engine::Camera& camera, const Engine::Rect& rect);
/// Also saves a photo.
void ScreenCapture(Engine::Camera& camera, int width, int height, const CaptureCallback& callback);

/// Writes that part of the screen, as all cameras draw it, as PNG.
void ScreenCapture(const std::string& filePath, const Engine::Rect& rect);
/// The whole screen, as one camera draws it or else all. An empty path does nothing.
void ScreenCapture(const std::string& filePath, const Base::Action& callback, Engine::Camera* camera = nullptr);

/// For StartRoutine: calls back at the end of this frame, and saves a photo at the end of the next.
Engine::Routine VRScreenCapture(Base::Ref<Engine::Camera> camera, Engine::Rect rect, CaptureCallback callback);
/// The same, from a copy of the camera that stands one unit further forward.
Engine::Routine CaptureByRect(Base::Ref<Engine::Camera> camera, int width, int height, CaptureCallback callback);

} // namespace ZellStage::Runtime::ZellTools::CameraTool
