#include "app/ui/camera/ScreenCaptureCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace GM {
namespace {

using namespace Engine;

/// The copy of the rectangle; it goes however the capture ends.
class Overlay {
public:
    Overlay(const UI::RectTransform& original, SceneObject& canvas) : m_Copy(Instantiate(original.Owner(), &canvas)) {
        m_Copy->SetLayerRecursively(canvas.Layer());
        auto& rect = *m_Copy->Require<UI::RectTransform>();
        rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
        rect.SetSizeDelta(original.Size());
        rect.SetAnchoredPosition(original.Owner().LocalPosition());
    }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay() { Remove(); }

    void Remove() const { DestroyImmediate(m_Copy.Get()); }

private:
    Base::Ref<SceneObject> m_Copy;
};

} // namespace

void ScreenCaptureCamera::OnCreate() {
    m_Camera = Owner().FindInChildren<Camera>(Search::IncludeInactive);
}

void ScreenCaptureCamera::ScreenCapture(UI::RectTransform& targetRect, bool nearFov) {
    StartRoutine(DelayCapture(&targetRect, nearFov));
}

Routine ScreenCaptureCamera::DelayCapture(Base::Ref<UI::RectTransform> targetRect, bool nearFov) {
    const Base::Ref<UI::CanvasScaler> scaler = Owner().FindInChildren<UI::CanvasScaler>();
    scaler->SetReferenceResolution(Screen::Size());
    const Overlay overlay(*targetRect, scaler->Owner());
    // Measured now: the panel that holds the rectangle may be gone by the end of the frame.
    const Vec2 size = targetRect->Size();
    const Vec2 offset = targetRect->Owner().LocalPosition();
    co_await EndOfFrame();

    std::shared_ptr<Texture> picture;
    {
        RenderTarget target(Screen::Width(), Screen::Height());
        m_Camera->SetFieldOfView(nearFov ? 30 : 60);
        m_Camera->Render(target);
        const Vec2 corner = (Screen::Size() - size) / 2.0F + offset;
        picture = std::make_shared<Texture>(target.ReadPixels(Rect{corner.x, corner.y, size.x, size.y}));
    }
    // The target's samples and depth take several times the picture's memory: they go before the picture is handed on,
    // while the context that has just drawn is current, rather than at the next frame.
    GpuHandle::DeleteDropped();
    picture->SetMipMaps(true);
    overlay.Remove();
    CaptureComplete.Raise(picture);
}

} // namespace GM
