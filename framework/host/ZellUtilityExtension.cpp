/*
 * Small operations on engine objects that keep no state of their own. The texture functions read
 * the pixels back into memory, compute a new bitmap there through Paint and wrap it in a new
 * texture, leaving the source as it was. Both UniformScale overloads set a size only for a picture
 * with area, and then multiply the scale in any case. The two routines take their arguments by
 * value, because they go on running after the caller has returned.
 */
#include "framework/host/ZellUtilityExtension.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Stream.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioReader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ZellStage::Runtime::ZellUtilityExtension {

using namespace Engine;

namespace {

bool HasArea(Vec2 texWH) {
    // NaN fails both comparisons too, so a broken size never reaches the divisions in
    // UniformScale.
    const bool hasArea = texWH.x > 0 && texWH.y > 0;
    if (!hasArea) {
        Log::Error("参数texWH无效");
    }
    return hasArea;
}

void MultiplyScale(UI::RectTransform& rect, float ratio) {
    // Builds on the present scale, so repeated calls add up: two calls with 0.5 leave a quarter of
    // the first scale.
    rect.Owner().SetLocalScale(rect.Owner().LocalScale() * ratio);
}

/// A picture whose pixel at (x, y) is `pixelAt({x, y})`.
template <class PixelAt>
std::shared_ptr<Texture> Paint(glm::ivec2 size, PixelAt pixelAt) {
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            pixels.Set(x, y, pixelAt(Vec2(x, y)));
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

} // namespace

Component* GetOrAddComponent(SceneObject& object, Base::Type compType) {
    Component* component = object.Get(compType);
    return component != nullptr ? component : object.Add(compType);
}

Vec3 SetX(Vec3 v3, float x) {
    return {x, v3.y, v3.z};
}

Vec3 SetY(Vec3 v3, float y) {
    return {v3.x, y, v3.z};
}

Vec3 SetZ(Vec3 v3, float z) {
    return {v3.x, v3.y, z};
}

Vec3 ToXZPlane(Vec3 v3) {
    return SetY(v3, 0);
}

Vec3 ToXYPlane(Vec3 v3) {
    return SetZ(v3, 0);
}

Vec2 ToV2(Vec3 v3, VectorDir dir) {
    switch (dir) {
    case VectorDir::X:
        return {v3.y, v3.z};
    case VectorDir::Y:
        return {v3.x, v3.z};
    case VectorDir::Z:
        return {v3.x, v3.y};
    }
    // Reached only by a value outside the enumeration.
    return {0, 0};
}

void TableText(UI::Text& text) {
    TableText(text, text.GetText());
}

void TableText(UI::Text& text, std::string_view content) {
    // The new string is complete before SetText runs, so `content` may point into the text's own
    // string, as in the overload above. Each call adds another indent to what it is given.
    text.SetText("\u3000\u3000" + std::string(content));
}

// NaN and infinity fail the range test, as do values too large for an int, and show as "00:00:00".
// 3725.9 is cut to 3725: 1 hour, 125 seconds left over, so 2 minutes and 5 seconds.
std::string ToTimeFormat(double seconds) {
    // A stream of unknown length reports a duration that is no number.
    const int whole = std::abs(seconds) <= INT32_MAX ? static_cast<int>(seconds) : 0;
    return Base::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole % 3600 / 60, whole % 60);
}

std::shared_ptr<Texture> DeCompress(Texture& source) {
    return std::make_shared<Texture>(source.ReadPixels());
}

std::shared_ptr<Sprite> ToSprite(std::shared_ptr<Texture> tex, std::optional<Rect> newRect, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>(std::move(tex));
    sprite->rect = newRect;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Texture> TextureCut(const std::shared_ptr<Texture>& tex, float ratio) {
    // Written as a negation so that NaN also returns the texture unchanged.
    if (!(ratio > 0)) {
        return tex;
    }
    const Bitmap source = tex->ReadPixels();
    // Capped while still a float, because converting a value beyond int's range is undefined. The
    // cap lies one past kMaxSide, so a request that is too large stays too large when the bitmap
    // is made.
    const Vec2 size = glm::min(Vec2(tex->Size()) * ratio, Vec2(Bitmap::kMaxSide + 1));
    return Paint(size, [&](Vec2 place) {
        // Maps a target pixel back to its source, dropping fractions: at a ratio of 0.5, target
        // (10, 7) reads source (20, 14).
        const glm::ivec2 from = place / ratio;
        return Pixel(glm::u8vec3(source.At(from.x, from.y)), 255);
    });
}

std::shared_ptr<Texture> TextureCut(Texture& source, int targetWidth, int targetHeight) {
    const Bitmap pixels = source.ReadPixels();
    // Source pixels for each target pixel. From 100 wide to 40 the step is 2.5, so target x = 3
    // lands on 7.5 and takes half of pixel 7 and half of pixel 8.
    const Vec2 step = Vec2(source.Size()) / Vec2(targetWidth, targetHeight);
    std::shared_ptr<Texture> result = Paint({targetWidth, targetHeight}, [&](Vec2 place) {
        const glm::ivec2 low = place * step;
        const Vec2 weight = place * step - Vec2(low);
        const auto row = [&](int y) {
            return glm::mix(Vec4(pixels.At(low.x, y)), Vec4(pixels.At(low.x + 1, y)), weight.x);
        };
        // First blends along x in two neighbouring rows, then blends the two results along y. The
        // channels run from 0 to 255 until the division.
        return ToPixel(glm::mix(row(low.y), row(low.y + 1), weight.y) / 255.0F);
    });
    result->SetMipMaps(true);
    return result;
}

Base::Bytes ToByteArray(const AudioClip& clip) {
    // Length times rate counts the samples of one channel; the channel count isn't multiplied in.
    std::vector<float> samples(static_cast<std::size_t>(std::llround(clip.ExactLength() * clip.SampleRate())));
    // Cuts the buffer to what the reader delivered, so a short read leaves no trailing silence.
    samples.resize(AudioReader(clip).Read(samples));
    Base::MemoryStream pcm;
    for (const float sample : samples) {
        // Samples beyond full scale would overflow 16 bits, so they are clamped first. 1 becomes
        // 32767 and -1 becomes -32767.
        pcm.WriteLittleEndian<std::int16_t>(static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX));
    }
    return pcm.Take();
}

void UniformScale(UI::RectTransform& rect, Vec2 texWH, Vec2 parentWH, VectorDir axis, float localScaleRatio) {
    // Z names no side of a flat picture, so it skips the sizing and only the scale below applies.
    if (HasArea(texWH) && axis != VectorDir::Z) {
        const int fixed = axis == VectorDir::X ? 0 : 1;
        const int free = 1 - fixed;
        // With axis X, a 100x200 picture and a 300x500 parent, this gives 300 * 200 / 100 = 600,
        // which the next step cuts to 500. A 400x200 picture gives 150, which is raised to 300.
        const float wanted = parentWH[fixed] * texWH[free] / texWH[fixed];
        Vec2 size = parentWH;
        size[free] = wanted < parentWH[fixed] ? parentWH[fixed] : std::min(wanted, parentWH[free]);
        rect.SetSize(size);
    }
    MultiplyScale(rect, localScaleRatio);
}

void UniformScale(UI::RectTransform& rect, Vec2 texWH, Vec2 parentWH, float localScaleRatio) {
    if (HasArea(texWH)) {
        const bool isWide = texWH.x / texWH.y > 1.5F;
        Log::Info(isWide ? "横图模式" : "竖图模式");
        // Both sides get the same factor, so the shape is kept. A 1920x1080 picture in a parent
        // 960 wide is halved to 960x540. A ratio of exactly 1.5 counts as tall and follows the
        // height.
        rect.SetSize(texWH * (isWide ? parentWH.x / texWH.x : parentWH.y / texWH.y));
    }
    MultiplyScale(rect, localScaleRatio);
}

Routine FadeToAlpha(Base::Ref<UI::CanvasGroup> canvasGroup, float alpha, float duration,
                    Base::Action onCompleteCallBack) {
    const float start = canvasGroup ? canvasGroup->Alpha() : 0;
    // The group can go while the routine waits for a frame, so the reference is tested again in
    // each round before it is used.
    for (float timer = 0; canvasGroup && timer < duration;) {
        timer += Time::Delta();
        canvasGroup->SetAlpha(Lerp(start, alpha, timer / duration));
        co_await EndOfFrame();
    }
    if (canvasGroup) {
        // The last step usually overshoots the duration, and with no duration the loop never runs;
        // this sets the exact target either way. The callback runs only if the group is still
        // there.
        canvasGroup->SetAlpha(alpha);
        onCompleteCallBack();
    }
}

Routine DelayAction(float duration, Base::Action callback) {
    co_await Seconds(duration);
    callback();
}

// Files go first, then the subfolders; the folder itself stays.
void Empty(const std::string& directory) {
    for (const std::string& file : Base::File::ListFiles(directory)) {
        Base::File::Delete(directory + "/" + file);
    }
    for (const std::string& folder : Base::File::ListFolders(directory)) {
        Base::File::RemoveFolder(directory + "/" + folder);
    }
}

} // namespace ZellStage::Runtime::ZellUtilityExtension
