#pragma once

#include "base/Fields.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Screen pixels start at the bottom left.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// sRGB, 0 to 1, with straight alpha. In a file: "#RRGGBB", "#RRGGBBAA", a name, or a list of 3 or 4 numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view html);
    [[nodiscard]] static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

/// From its bottom left corner. In a file: [x, y, width, height].
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return Min() + Size() / 2.0F; }
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// Empty when the two do not overlap.
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    [[nodiscard]] Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0F; }
    [[nodiscard]] Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box round this one once it has been moved.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; ///< Of length 1.

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y. Positive x looks down, positive y looks right.
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
[[nodiscard]] Vec3 ToEuler(const Quat& rotation);
[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; no rotation for a zero direction.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The smallest turn from one to the other, 0 to 180.
[[nodiscard]] float AngleBetween(const Quat& a, const Quat& b);
/// The same angle in (-180, 180].
[[nodiscard]] float SignedAngle(float degrees);
/// Zero for a zero vector.
[[nodiscard]] Vec3 Normalized(Vec3 vector);

[[nodiscard]] inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// These clamp `t` to 0..1.
template <class T>
[[nodiscard]] T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
[[nodiscard]] Color Lerp(const Color& from, const Color& to, float t);
[[nodiscard]] Quat Slerp(const Quat& from, const Quat& to, float t);

} // namespace Engine

namespace Base {

/// A list of numbers, or one number for all of them.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Value& value, glm::vec<N, T>& result, FieldContext& context) {
        std::array<T, N> numbers{};
        if (value.IsNumber()) {
            Codec<T>::Read(value, numbers[0], context);
            numbers.fill(numbers[0]);
        } else {
            Codec<std::array<T, N>>::Read(value, numbers, context);
        }
        for (glm::length_t i = 0; i < N; ++i) {
            result[i] = numbers[i];
        }
    }
    static Value Write(const glm::vec<N, T>& source, FieldContext&) {
        Value list = Value::List();
        for (glm::length_t i = 0; i < N; ++i) {
            list.Append(source[i]);
        }
        return list;
    }
};

/// Three Euler angles, or x, y, z, w.
template <>
struct Codec<Engine::Quat> {
    static void Read(const Value& value, Engine::Quat& result, FieldContext& context);
    static Value Write(const Engine::Quat& source, FieldContext& context);
};

template <>
struct Codec<Engine::Color> {
    static void Read(const Value& value, Engine::Color& result, FieldContext& context);
    static Value Write(const Engine::Color& source, FieldContext& context);
};

template <>
struct Codec<Engine::Rect> {
    static void Read(const Value& value, Engine::Rect& result, FieldContext& context);
    static Value Write(const Engine::Rect& source, FieldContext& context);
};

} // namespace Base
