#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Property.h"

#include <span>

namespace Engine {

/// Sets of curves, tied to the objects below one root. Paths and names are looked up once, so posing costs little.
class Binding {
public:
    /// What cannot be found is logged, with the name of its `source`, and left out.
    Binding(SceneObject& root, std::span<const Curves> sets, std::string_view source);
    Binding(SceneObject& root, const Clip& clip);

    /// Takes one time for each set. Where sets share a property, each after the first adds its change since time 0.
    void Pose(std::span<const double> times);
    void Pose(double time) { Pose(std::span(&time, 1)); }

    /// Call when something else may have changed the properties since the last pose.
    void Forget();

    /// Notes the properties as they are now, for Restore to put back.
    void Remember();
    void Restore();

private:
    struct Driver {
        const Channel* channel;
        std::size_t set;
    };
    struct Target {
        std::unique_ptr<Property> property;
        std::vector<Driver> drivers; ///< Emptied when the property refuses a value.
        Base::Action restore;
    };

    void Report(const Channel& channel, const Base::Error& error) const;

    std::vector<Curves> m_Sets;
    std::string m_Source;
    std::vector<Target> m_Targets;
};

/// Whether an animation goes on posing what nobody sees.
enum class Culling { AlwaysAnimate, WhenUnseen };

/// Whether `culling` spares the work, as no renderer on or below `root` is in view of a camera.
[[nodiscard]] bool IsCulled(Culling culling, SceneObject& root);

} // namespace Engine
