#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Math.h"

#include <vector>

namespace Engine {

/// One value over time: up to four numbers that blend, or flags or texts that step. Before its first key and after its
/// last it holds their values.
class Curve {
public:
    /// From keys as docs/animation.md describes them, or a bare value. Throws for anything else.
    explicit Curve(const Base::Value& keys);

    /// How many numbers a value has; 0 for flags and texts.
    [[nodiscard]] int Size() const { return m_Size; }
    [[nodiscard]] double End() const { return m_Keys.back().time; }

    /// A lone number fills all four. Three are followed by 1, so that a colour without alpha is opaque.
    [[nodiscard]] Vec4 NumbersAt(double time) const;

    /// Only when Size() is 0. The same key gives the same address.
    [[nodiscard]] const Base::Value& StepAt(double time) const { return m_Steps.at(KeyBefore(time)); }

private:
    struct Key {
        double time;
        Vec4 numbers;
        Easing easing;
    };

    void Append(double time, const Base::Value& value, Easing easing);
    [[nodiscard]] std::size_t KeyBefore(double time) const;
    [[nodiscard]] Vec4 SlopeAt(std::size_t index) const;

    std::vector<Key> m_Keys;
    std::vector<Base::Value> m_Steps;
    int m_Size = 0;
};

} // namespace Engine
