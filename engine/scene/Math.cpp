/*
 * Colour parsing, box arithmetic, rotations and the codecs that read and write these types. Angles
 * cross the interface in degrees and are radians only inside. Directions pass through Normalized,
 * which returns exactly zero for a vector too short to have one, and the rotation functions test
 * for that. The codecs at the end rest on the same functions: three angles go through FromEuler,
 * and a colour's text through Color::Parse.
 */
#include "engine/scene/Math.h"

#include "base/Text.h"

#include <cmath>

namespace Engine {
namespace {

// Takes the range of atan2, -180 to 180 in degrees: -90 becomes 270, while -0.00005 becomes 0.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below 0 must not read as 360.
    return degrees < -1e-4F ? degrees + 360 : std::max(degrees, 0.0F);
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // The short forms have one digit for each channel, scaled by 15, the long forms two, scaled by
    // 255: "F" and "FF" both give 1, and "8" gives 8/15.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Starts at 1, so that alpha is opaque when three or six digits leave it out.
    Vec4 channels(1);
    for (int i = 0; !digits.empty(); ++i, digits.remove_prefix(width)) {
        const std::optional<unsigned> value = Base::Text::ParseHex<unsigned>(digits.substr(0, width));
        if (!value) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*value) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color::FromVec4(channels);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view html) {
    if (html.starts_with('#')) {
        return ParseHex(html.substr(1));
    }
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"aqua", "0FF"},      {"black", "000"},        {"blue", "00F"},      {"brown", "A52A2A"},  {"clear", "0000"},
        {"cyan", "0FF"},      {"darkblue", "0000A0"},  {"fuchsia", "F0F"},   {"gray", "808080"},   {"green", "008000"},
        {"grey", "808080"},   {"lightblue", "ADD8E6"}, {"lime", "0F0"},      {"magenta", "F0F"},   {"maroon", "800000"},
        {"navy", "000080"},   {"olive", "808000"},     {"orange", "FFA500"}, {"purple", "800080"}, {"red", "F00"},
        {"silver", "C0C0C0"}, {"teal", "008080"},      {"white", "FFF"},     {"yellow", "FF0"}};
    // The digits in the table have no '#', as ParseHex expects. "clear" needs the four-digit form
    // to get an alpha of 0.
    for (const auto& [name, digits] : kNames) {
        if (Base::Text::EqualsIgnoringCase(name, html)) {
            return ParseHex(digits);
        }
    }
    return std::nullopt;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The upper corner is never below the lower one, so the size cannot be negative. For x ranges
    // 0 to 2 and 5 to 8, both ends become 5 and the width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

// An empty box has its limits inverted, so the first point becomes both corners.
void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty other box changes nothing, as its limits lose every comparison.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports a centre and size of zero, so without this it would turn into a point
    // at the matrix's translation.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0F;
    // Each column says where an axis of the box goes, and the absolute values add up the farthest
    // reach. Half sizes 1, 2, 3 turned by 90 degrees about z become 2, 1, 3. The matrix must be
    // affine, since w is dropped.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first. ToEuler undoes exactly this order, so the two must change
    // together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where z ends up. At a pitch of 30 its y is -0.5 and its level part
    // 0.866, which gives 30 back. As the level part is never negative, a pitch of 100 reads back
    // as 80, with yaw and roll turned by 180.
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Pitch 90, yaw 30, roll 10 comes back as 90, 20, 0, which is the same rotation.
    if (level < 1e-4F) {
        // Straight up or down, yaw and roll are one turn; call it yaw.
        return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    // Both y parts in the roll carry the cosine of the pitch as a factor, which cancels inside
    // atan2.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    // The axis may have any length; without a direction there is no turn.
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Up runs along the direction, so it cannot settle x. The double cross product takes from a
    // helper axis its part along z; the helper is right, or forward when z lies close to right.
    // Looking straight up thus gives x as right.
    if (x == Vec3(0)) {
        x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9F ? kRight : kForward, z)));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // turn. atan2 stays accurate for tiny turns, where an arc cosine would not.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(float degrees) {
    // The remainder lies in -180 to 180 with both ends possible: 270 gives -90, and 540 gives
    // -180, which the next line turns into 180.
    const float wrapped = std::remainder(degrees, 360.0F);
    return wrapped == -180 ? 180 : wrapped;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-8F ? vector / length : Vec3(0);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Engine

namespace Base {
namespace {

template <class Vector>
Vector ReadVector(const Value& value) {
    return FromValue<Vector>(value, FieldContext::Mode::Strict);
}

} // namespace

void Codec<Engine::Quat>::Read(const Value& value, Engine::Quat& result, FieldContext&) {
    if (value.Items().size() == 4) {
        const auto parts = ReadVector<Engine::Vec4>(value);
        // The file puts w last, the constructor takes it first. Normalising lets a file hold
        // rounded numbers.
        result = glm::normalize(Engine::Quat(parts.w, parts.x, parts.y, parts.z));
    } else {
        result = Engine::FromEuler(ReadVector<Engine::Vec3>(value));
    }
}

Value Codec<Engine::Quat>::Write(const Engine::Quat& source, FieldContext&) {
    return Value::List({source.x, source.y, source.z, source.w});
}

void Codec<Engine::Color>::Read(const Value& value, Engine::Color& result, FieldContext&) {
    if (value.IsList()) {
        // Three numbers mean an opaque colour; a list of any other length goes to the four-number
        // reader.
        const bool hasAlpha = value.Items().size() != 3;
        result = Engine::Color::FromVec4(hasAlpha ? ReadVector<Engine::Vec4>(value)
                                                  : Engine::Vec4(ReadVector<Engine::Vec3>(value), 1));
    } else if (const auto parsed = Engine::Color::Parse(value.IsText() ? value.AsText() : "")) {
        result = *parsed;
    } else {
        value.Reject("a colour");
    }
}

Value Codec<Engine::Color>::Write(const Engine::Color& source, FieldContext&) {
    return Value::List({source.r, source.g, source.b, source.a});
}

void Codec<Engine::Rect>::Read(const Value& value, Engine::Rect& result, FieldContext&) {
    const auto parts = ReadVector<std::array<float, 4>>(value);
    result = {parts[0], parts[1], parts[2], parts[3]};
}

Value Codec<Engine::Rect>::Write(const Engine::Rect& source, FieldContext&) {
    return Value::List({source.x, source.y, source.width, source.height});
}

} // namespace Base
