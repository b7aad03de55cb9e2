/*
 * Renders cameras into off-screen targets and hands the result to a callback, a given file or a
 * dated photo folder. Capture draws one camera at a chosen size, while SaveScreen draws one or
 * more into a single target of the screen's size. The two routines first wait for the end of the
 * frame, then capture, and leave the rest to Deliver, which calls back at once and saves the photo
 * after another wait.
 */
#include "framework/host/tools/CameraTool.h"

#include "base/File.h"
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Application.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "framework/host/tools/DateTool.h"

namespace ZellStage::Runtime::ZellTools::CameraTool {

using namespace Engine;

namespace {

std::shared_ptr<Texture> Capture(Camera& camera, glm::ivec2 size) {
    RenderTarget target(size.x, size.y);
    camera.Render(target);
    // The pixels are copied out before the target goes, so the texture doesn't depend on it.
    return std::make_shared<Texture>(target.ReadPixels());
}

void SaveScreen(const std::string& filePath, const Rect& area, const std::vector<Camera*>& cameras) {
    RenderTarget target(Screen::Width(), Screen::Height());
    // All draw into the same target in the order of the list, so a later camera draws onto what
    // the earlier ones left.
    for (Camera* camera : cameras) {
        camera->Render(target);
    }
    Base::File::Replace(filePath, target.ReadPixels(area).EncodePng());
}

void SavePhoto(const Texture& picture) {
    // One format string gives both the day's folder and the file name, so the two agree even at
    // midnight. Names go down to the second, so two pictures within one second share a path.
    const std::string name = DateTool::Now().ToString("/[Photos]/yyyyMMdd/IMG_yyyyMMdd_HHmmss.png");
    Base::File::Replace(Base::File::FolderOf(Application::Settings().dataFolder) + name, picture.Pixels().EncodePng());
}

Routine Deliver(std::shared_ptr<Texture> picture, CaptureCallback callback) {
    callback(picture);
    // The callback has its picture before the PNG is encoded and written. The routine holds its
    // own shared pointer, which keeps the picture alive over the wait.
    co_await EndOfFrame();
    SavePhoto(*picture);
}

std::shared_ptr<Texture> CaptureFromAhead(Camera& camera, glm::ivec2 size) {
    const SceneObject& original = camera.Owner();
    // Works on a copy so that the original camera never moves. The copy is destroyed on leaving
    // the function, also when the capture throws.
    const std::unique_ptr<SceneObject, void (*)(SceneObject*)> copy(Instantiate(original), DestroyImmediate);
    // One forward direction further on: from (0, 1, 0) with forward (0, 0, 1), the copy stands at
    // (0, 1, 1).
    copy->SetPosition(original.Position() + original.Forward());
    copy->SetRotation(original.Rotation());
    Log::Info(Base::Format("当前是否正交相机 {0}", camera.IsOrthographic()));
    return Capture(*copy->Require<Camera>(), size);
}

} // namespace

void ScreenCapture(Camera& camera, const Rect& rect, const CaptureCallback& callback) {
    // Only the rectangle's size counts here; its position has no effect.
    callback(Capture(camera, rect.Size()));
}

std::shared_ptr<Texture> ScreenCapture(Camera& camera, const Rect& rect) {
    try {
        return Capture(camera, rect.Size());
    } catch (const Base::Error&) {
        // Callers must test for null. The overloads with a callback let the error through instead.
        return nullptr;
    }
}

void ScreenCapture(Camera& camera, int width, int height, const CaptureCallback& callback) {
    const std::shared_ptr<Texture> picture = Capture(camera, {width, height});
    callback(picture);
    // Saved within the same call, after the callback, so a callback that throws leaves no photo.
    SavePhoto(*picture);
}

void ScreenCapture(const std::string& filePath, const Rect& rect) {
    SaveScreen(filePath, rect, Camera::All());
}

void ScreenCapture(const std::string& filePath, const Base::Action& callback, Camera* camera) {
    // With an empty path nothing is drawn, and the callback isn't called either.
    if (!filePath.empty()) {
        SaveScreen(filePath, Rect::FromMinMax(Vec2(0), Screen::Size()),
                   camera != nullptr ? std::vector{camera} : Camera::All());
        callback();
    }
}

Routine VRScreenCapture(Base::Ref<Camera> camera, Rect rect, CaptureCallback callback) {
    co_await EndOfFrame();
    Routine delivery = Deliver(Capture(*camera, rect.Size()), callback);
    co_await delivery;
}

Routine CaptureByRect(Base::Ref<Camera> camera, int width, int height, CaptureCallback callback) {
    Log::Info("重新生成相机拍照");
    co_await EndOfFrame();
    Routine delivery = Deliver(CaptureFromAhead(*camera, {width, height}), callback);
    co_await delivery;
}

} // namespace ZellStage::Runtime::ZellTools::CameraTool
