/*
 * Resolves the path and property of each channel into a target once, then poses by reading the
 * curves at the given times and writing the results. Channels that reach the same property share
 * one target. A failure is logged and costs only the channel or target concerned. Targets point at
 * channels in lists that m_Sets keeps alive.
 */
#include "engine/animation/Binding.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// Whether some of the box may be in view: it is not when all its corners lie beyond one side.
bool MayBeSeen(const Bounds& box, const Mat4& worldToClip) {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose between min and max: corner 5 is binary 101 and
        // takes max x, min y and max z.
        const Vec3 point = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = worldToClip * Vec4(point, 1);
        // Compares with w instead of dividing by it, as the division would mirror points behind
        // the camera, where w is negative.
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return !glm::any(allBelow) && !glm::any(allAbove);
}

} // namespace

Binding::Binding(SceneObject& root, const Clip& clip) : Binding(root, std::span(&clip.GetCurves(), 1), clip.Name()) {}

Binding::Binding(SceneObject& root, std::span<const Curves> sets, std::string_view source)
    : m_Sets(sets.begin(), sets.end()), m_Source(Base::Format("{0} on '{1}'", source, root.Path())) {
    std::map<std::pair<SceneObject*, std::string_view>, std::size_t> known;
    // One set of angles for each object, handed to every property found on it, so that they work
    // on the same numbers.
    std::map<SceneObject*, std::shared_ptr<Vec3>> angles;
    for (std::size_t set = 0; set < m_Sets.size(); ++set) {
        for (const Channel& channel : *m_Sets[set].channels) {
            try {
                SceneObject& object = root.Require(channel.path);
                // If two sets both drive "position.y" of one object, the second joins the first's
                // target as another driver; a target of its own would overwrite the first.
                if (const auto shared = known.find({&object, channel.property}); shared != known.end()) {
                    m_Targets[shared->second].drivers.push_back({&channel, set});
                    continue;
                }
                const auto& euler = angles.try_emplace(&object, std::make_shared<Vec3>(0)).first->second;
                m_Targets.push_back(
                    {Property::Find(object, channel.property, channel.curve, euler), {{&channel, set}}});
                // Noted only once the property was found, so a failed channel leaves no entry
                // behind.
                known[{&object, channel.property}] = m_Targets.size() - 1;
            } catch (const Base::Error& error) {
                Report(channel, error);
            }
        }
    }
}

void Binding::Report(const Channel& channel, const Base::Error& error) const {
    Log::Error(Base::Format("{0}: '{1}': {2}: {3}", m_Source, channel.path, channel.property, error));
}

void Binding::Pose(std::span<const double> times) {
    for (Target& target : m_Targets) {
        if (target.drivers.empty()) {
            continue;
        }
        const auto& [channel, set] = target.drivers.front();
        try {
            // A curve without numbers has steps, which cannot be added up, so the first driver
            // alone decides.
            if (channel->curve.Size() == 0) {
                target.property->SetStep(channel->curve.StepAt(times[set]));
                continue;
            }
            Vec4 numbers = channel->curve.NumbersAt(times[set]);
            for (const Driver& other : std::span(target.drivers).subspan(1)) {
                // With 2 from the first curve and another that is 4 at time 0 and 5 now, the
                // result is 2 + (5 - 4) = 3. A set at time 0 thus changes nothing.
                numbers += other.channel->curve.NumbersAt(times[other.set]) - other.channel->curve.NumbersAt(0);
            }
            target.property->SetNumbers(numbers);
        } catch (const Base::Error& error) {
            // Report comes before the clearing, because `channel` refers into the drivers. With
            // none left, later poses skip this target and do not log the error every frame.
            Report(*channel, error);
            target.drivers.clear();
        }
    }
}

void Binding::Forget() {
    for (const Target& target : m_Targets) {
        target.property->Forget();
    }
}

void Binding::Remember() {
    for (Target& target : m_Targets) {
        target.restore = target.property->Snapshot();
    }
}

// Needs an earlier Remember, which fills the actions run here. It ends with Forget, since the
// values now differ from those last posed.
void Binding::Restore() {
    for (const Target& target : m_Targets) {
        target.restore();
    }
    Forget();
}

bool IsCulled(Culling culling, SceneObject& root) {
    if (culling == Culling::AlwaysAnimate) {
        return false;
    }
    const std::vector<Renderer*> renderers = root.FindAllInChildren<Renderer>();
    // Without any camera, or without renderers below the root, nothing counts as in view and the
    // animation is culled.
    return std::ranges::none_of(Camera::All(), [&](const Camera* camera) {
        const Mat4 worldToClip = camera->Projection() * camera->WorldToView();
        return std::ranges::any_of(renderers, [&](Renderer* renderer) {
            return renderer->IsEnabled() && camera->Sees(renderer->Owner().Layer()) &&
                   MayBeSeen(renderer->WorldBounds(), worldToClip);
        });
    });
}

} // namespace Engine
