#pragma once

#include "base/Bytes.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class Sprite;
class Texture;
} // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace ZellStage::Runtime {

enum class VectorDir { X, Y, Z };

/// Small operations on the engine's objects. Main thread only.
namespace ZellUtilityExtension {

template <class T>
T* GetOrAddComponent(Engine::SceneObject& object) {
    return object.GetOrAdd<T>();
}
Engine::Component* GetOrAddComponent(Engine::SceneObject& object, Base::Type compType);

inline void SetLayerRecursively(Engine::SceneObject& object, int layer) {
    object.SetLayerRecursively(layer);
}
/// False inside a template.
[[nodiscard]] inline bool InScene(const Engine::SceneObject& object) {
    return object.GetScene() != nullptr;
}
[[nodiscard]] inline std::vector<Engine::SceneObject*> GetChildren(const Engine::SceneObject& object) {
    return object.Children();
}

[[nodiscard]] Engine::Vec3 SetX(Engine::Vec3 v3, float x);
[[nodiscard]] Engine::Vec3 SetY(Engine::Vec3 v3, float y);
[[nodiscard]] Engine::Vec3 SetZ(Engine::Vec3 v3, float z);
[[nodiscard]] Engine::Vec3 ToXZPlane(Engine::Vec3 v3);
[[nodiscard]] Engine::Vec3 ToXYPlane(Engine::Vec3 v3);
/// Without the component along `dir`.
[[nodiscard]] Engine::Vec2 ToV2(Engine::Vec3 v3, VectorDir dir);

/// Gives the text that is there, or a new one, the two-character indent of a Chinese paragraph.
void TableText(Engine::UI::Text& text);
void TableText(Engine::UI::Text& text, std::string_view content);

/// "01:02:05". Fractions are dropped, and hours go past 24.
[[nodiscard]] std::string ToTimeFormat(double seconds);

/// A copy whose pixels are in memory.
[[nodiscard]] std::shared_ptr<Engine::Texture> DeCompress(Engine::Texture& source);
/// Over the whole texture, or a part of it in pixels. The pivot goes from 0 to 1.
[[nodiscard]] std::shared_ptr<Engine::Sprite> ToSprite(std::shared_ptr<Engine::Texture> tex,
                                                       std::optional<Engine::Rect> newRect = {},
                                                       Engine::Vec2 pivot = Engine::Vec2(0.5F));
/// Scaled by nearest pixel, and opaque; `tex` itself for a ratio of 0 or less.
[[nodiscard]] std::shared_ptr<Engine::Texture> TextureCut(const std::shared_ptr<Engine::Texture>& tex, float ratio);
/// Scaled smoothly.
[[nodiscard]] std::shared_ptr<Engine::Texture> TextureCut(Engine::Texture& source, int targetWidth, int targetHeight);

/// As many of the clip's first samples as one channel has, as 16-bit little-endian PCM.
[[nodiscard]] Base::Bytes ToByteArray(const Engine::AudioClip& clip);

/// Gives the rectangle the parent's extent along `axis`, and on the other axis what the picture's shape asks for, but
/// no less than a square and no more than the parent. Then multiplies its scale. A picture without area keeps the size.
void UniformScale(Engine::UI::RectTransform& rect, Engine::Vec2 texWH, Engine::Vec2 parentWH, VectorDir axis,
                  float localScaleRatio = 1);
/// Takes the parent's width for a picture wider than 3:2, and its height for any other.
void UniformScale(Engine::UI::RectTransform& rect, Engine::Vec2 texWH, Engine::Vec2 parentWH,
                  float localScaleRatio = 1);

/// For StartRoutine. Game time; with no duration it finishes inside that call. It ends silently if the group goes.
Engine::Routine FadeToAlpha(Base::Ref<Engine::UI::CanvasGroup> canvasGroup, float alpha, float duration,
                            Base::Action onCompleteCallBack = {});
Engine::Routine DelayAction(float duration, Base::Action callback);

/// Deletes all that the folder holds.
void Empty(const std::string& directory);

} // namespace ZellUtilityExtension
} // namespace ZellStage::Runtime
