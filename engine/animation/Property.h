#pragma once

#include "base/Delegate.h"
#include "engine/scene/Math.h"

#include <memory>

namespace Engine {

class Curve;
class SceneObject;

/// Something on a scene object that a curve can drive. Once the object or its component is gone, it does nothing.
class Property {
public:
    /// `name` as in docs/animation.md. Throws when the object has no such property or the curve does not suit it.
    /// All the properties of one object share `euler`, the angles that it was last given.
    [[nodiscard]] static std::unique_ptr<Property> Find(SceneObject& object, std::string_view name, const Curve& curve,
                                                        const std::shared_ptr<Vec3>& euler);

    virtual ~Property() = default;

    /// One of these two, as the curve has numbers or steps.
    virtual void SetNumbers(Vec4 /*numbers*/) {}
    virtual void SetStep(const Base::Value& /*value*/) {}

    /// Something else may have changed it since it was last set.
    virtual void Forget() {}

    /// Returns what puts the property back as it is now. It must not outlive this.
    [[nodiscard]] virtual Base::Action Snapshot() = 0;
};

} // namespace Engine
