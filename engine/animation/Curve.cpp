/*
 * Turns animation data into a list of timed keys and reads values back from it at any time. The
 * constructor feeds each key through Append, which checks the order and kind of the keys, so that
 * the lookups can search by halves. Both NumbersAt and the header's StepAt find their key with
 * KeyBefore; the numbers then blend towards the next key, while flags and texts stay as they are
 * until it arrives.
 */
#include "engine/animation/Curve.h"

#include "base/Format.h"

#include <algorithm>

namespace Engine {
namespace {

Easing ReadEasing(const Base::Value& value) {
    // The order must match that of the enum, because the position found is cast to it: "inOut" is
    // at 4, which is Easing::InOut.
    constexpr std::array<std::string_view, 7> kNames{"linear", "step", "in", "out", "inOut", "back", "smooth"};
    const auto* const found = std::find(kNames.begin(), kNames.end(), value.AsText());
    if (found == kNames.end()) {
        Base::Detail::RejectEnum(value, kNames);
    }
    return static_cast<Easing>(found - kNames.begin());
}

/// Returns how many numbers the value has.
int ReadNumbers(const Base::Value& value, Vec4& numbers) {
    if (value.IsNumber()) {
        numbers = Vec4(value.AsFloat());
        return 1;
    }
    if (value.IsText()) {
        // A text that starts with '#' but does not parse as a colour is kept as a plain text, not
        // rejected.
        const auto colour = value.AsText().starts_with('#') ? Color::Parse(value.AsText()) : std::nullopt;
        numbers = colour.value_or(Color()).ToVec4();
        return colour ? 4 : 0;
    }
    if (value.GetKind() == Base::Value::Kind::Bool) {
        return 0;
    }
    if (!value.IsList() || value.Items().size() < 2 || value.Items().size() > 4) {
        value.Reject("a number, two to four numbers, a colour, a flag or a text");
    }
    int count = 0;
    for (const Base::Value& item : value.Items()) {
        numbers[count++] = item.AsFloat();
    }
    return count;
}

} // namespace

Curve::Curve(const Base::Value& keys) {
    // Only a list whose first item is itself a list counts as keys. So [1, 2, 3] is one constant
    // value at time 0, and an empty list ends up rejected by ReadNumbers.
    if (!keys.IsList() || keys.Items().empty() || !keys.Items().front().IsList()) {
        Append(0, keys, Easing::Linear);
        return;
    }
    for (const Base::Value& key : keys.Items()) {
        Base::Within(Base::Format("[{0}]", m_Keys.size()), [&] {
            const std::span<const Base::Value> parts = key.Items();
            if (parts.size() != 2 && parts.size() != 3) {
                key.Reject("[time, value] or [time, value, easing]");
            }
            Append(parts[0].AsNumber(), parts[1], parts.size() == 3 ? ReadEasing(parts[2]) : Easing::Linear);
        });
    }
}

void Curve::Append(double time, const Base::Value& value, Easing easing) {
    // A list of two or three numbers overwrites only the front of this default, which leaves the
    // last number at 1.
    Key key{time, Vec4(0, 0, 0, 1), easing};
    const int size = ReadNumbers(value, key.numbers);
    // Equal times are allowed and make a cut: the value jumps there.
    if (!m_Keys.empty() && time < End()) {
        throw Base::Error("the keys are not in order of time");
    }
    // Sizes from 1 to 4 may be mixed, and the largest becomes the size of the curve. Steps may not
    // join them, since they cannot blend.
    if (!m_Keys.empty() && (size == 0) != (m_Size == 0)) {
        throw Base::Error("numbers are mixed with flags or texts");
    }
    m_Size = std::max(m_Size, size);
    m_Keys.push_back(key);
    // In a curve of steps every key adds one here, so an index into m_Keys also fits m_Steps.
    if (size == 0) {
        m_Steps.push_back(value);
    }
}

// Gives the last key at or before the time, or the first key when the time is earlier still. With
// keys at 0, 1, 1 and 2, time 1 gives index 2, the later side of the cut.
std::size_t Curve::KeyBefore(double time) const {
    const auto after =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](double t, const Key& key) { return t < key.time; });
    return after == m_Keys.begin() ? 0 : after - m_Keys.begin() - 1;
}

/// The harmonic mean of the slopes on both sides, and flat at a peak, an end or a cut: such a curve cannot overshoot.
Vec4 Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == m_Keys.size()) {
        return Vec4(0);
    }
    const Key& before = m_Keys[index - 1];
    const Key& key = m_Keys[index];
    const Key& after = m_Keys[index + 1];
    if (before.time == key.time || key.time == after.time) {
        return Vec4(0);
    }
    const Vec4 arriving = (key.numbers - before.numbers) / static_cast<float>(key.time - before.time);
    const Vec4 leaving = (after.numbers - key.numbers) / static_cast<float>(after.time - key.time);
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        const float product = arriving[i] * leaving[i];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a flat side give 0, which also
        // avoids dividing by zero.
        slope[i] = product > 0 ? 2 * product / (arriving[i] + leaving[i]) : 0;
    }
    return slope;
}

Vec4 Curve::NumbersAt(double time) const {
    const std::size_t index = KeyBefore(time);
    const Key& from = m_Keys[index];
    if (time <= from.time || index + 1 == m_Keys.size()) {
        return from.numbers;
    }
    const Key& to = m_Keys[index + 1];
    const auto span = static_cast<float>(to.time - from.time);
    const auto share = static_cast<float>((time - from.time) / (to.time - from.time));
    Vec4 numbers = from.numbers + (to.numbers - from.numbers) * Ease(to.easing, share);
    // Ease has already given the curve with flat ends; this adds the slopes at both keys and
    // vanishes at share 0 and 1. With the values 0, 1 and 4 at times 0, 1 and 2, time 0.5 gives
    // 0.5 + 0.25 * (0 - 1.5 * 0.5) = 0.3125.
    if (to.easing == Easing::Smooth) {
        numbers += span * share * (1 - share) * (SlopeAt(index) * (1 - share) - SlopeAt(index + 1) * share);
    }
    return numbers;
}

} // namespace Engine
